#pragma once
// What stands on a sector.
enum class WalkerTypes : int {
    Troll = 0,
    Enemy = 1,
    Den = 2,
    Trader = 3,
    Winterella = 4,
    PeasantMale = 5,
    PeasantFemale = 6,
    EvilWizard = 7,
};
