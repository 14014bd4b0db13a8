#pragma once
// The categories of finds. As a list filter `NONE` stands for every category.
enum class FindTypes : int {
    FOOD = 0,
    RESOURCE = 1,
    WEAPON = 2,
    MATERIALS = 3,
    INSTRUMENT = 4,
    POTION = 5,
    ATTIRES = 6,
    PEARL = 7,
    NONE = 8,
};

inline constexpr int kFindTypesCount = 9;
