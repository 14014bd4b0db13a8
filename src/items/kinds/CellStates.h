#pragma once
// The state a cell shows. `NEW_FIND` is never set by the game; it draws like `AVAILABLE`.
enum class CellStates : int {
    FREE = 0,
    BUSY = 1,
    BLOCKED = 2,
    NEW_FIND = 3,
    AVAILABLE = 4,
    NOT_WORK = 5,
    MENU_OPENED = 6,
};
