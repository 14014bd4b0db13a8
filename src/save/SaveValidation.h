#pragma once
// Checks of a saved game's tree before anything of it is applied or written: every enumeration
// number, every array length, every coordinate (a cell of the map), the sector count, and every
// number within what play can reach (days, health, steps, counters), so nothing that adds to
// one can wrap.
struct lGameState;

// Throws SaveDamaged saying what is wrong, e.g. "sector 3 has x 13".
void CheckGameState(const lGameState& state);

// The checks of a tree read from a file, which also mends what may be mended: a walk price
// below 1 becomes 1, and the weather's countdown is held within the presets' longest.
void ValidateLoadedGameState(lGameState& state);
