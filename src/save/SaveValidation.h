#pragma once
// Checks of a saved game's tree before anything of it is applied or written: every enumeration
// number, every array length, every coordinate (a cell of the map) and the sector count.
struct lGameState;

// Throws SaveDamaged saying what is wrong, e.g. "sector 3 has x 13".
void CheckGameState(const lGameState& state);

// The checks of a tree read from a file, which also mends what may be mended: a walk price
// below 1 becomes 1.
void ValidateLoadedGameState(lGameState& state);
