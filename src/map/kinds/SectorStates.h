#pragma once
// Whether a sector is explored or under fog. The numbers are written into saved games.
enum class SectorStates : int {
    IsKnown = 0,
    IsFog = 1,
};
