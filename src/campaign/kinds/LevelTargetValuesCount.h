#pragma once
// How many counters each level's target keeps in the saved game, by the level's 0-based place.
// The targets write exactly these many and the load refuses a record with fewer.
#include <array>

inline constexpr std::array<int, 34> kLevelTargetValuesCount = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 2, 2, 1, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
