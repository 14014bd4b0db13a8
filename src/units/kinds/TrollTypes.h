#pragma once
// The kinds of Vorlins. `WIZARD` has no unit; `NONE` stands for no Vorlin. The numbers are
// written into saved games.
enum class TrollTypes : int {
    FINDER = 0,
    WARRIOR = 1,
    SCOUT = 2,
    WIZARD = 3,
    NONE = 4,
    PRINCESS = 5,
};
