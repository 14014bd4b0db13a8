#pragma once
// The bounds of the world clock, for the clock and for the checks of a saved game alike.
inline constexpr int kWorldDaysInWeek = 7;
// Further than any player lives to play (a turn a second for three years), and far enough
// from the largest int that a count of days can grow without wrapping.
inline constexpr int kWorldLastDay = 100'000'000;
