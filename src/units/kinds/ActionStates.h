#pragma once
// How an action button shows for one Vorlin on one sector.
enum class ActionStates : int {
    // The action can run now.
    Allowed = 0,
    // It would apply, but the Vorlin has too few steps left.
    NoPower = 1,
    // It does not apply; the button is not shown.
    Hide = 2,
    // The kind could do it here but carries no granting find (the torch button: no more torches).
    NoInstrument = 3,
};
