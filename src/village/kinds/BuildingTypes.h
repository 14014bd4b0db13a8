/*
 * The numbers index the village's array of buildings, so they must run from 0 without gaps.
 */
#pragma once
enum class BuildingTypes : int {
    FINDERS = 0,
    SCOUTS = 1,
    BARRACKS = 2,
    PRINCESS = 3,
    FARM = 4,
    WORKSHOP = 5,
    MARKET = 6,
    TREE = 7,
    WALL = 8,
};
