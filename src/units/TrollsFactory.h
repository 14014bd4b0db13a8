#pragma once
// Makes the record a Vorlin starts a game with.
#include "save/lTrolls.h"
#include "units/kinds/TrollTypes.h"

class TrollsFactory {
public:
    // Level 0, the level's health without the Tree, 5 steps, no web or poison, the kind's name in
    // the current language, an empty bag, on the village.
    static lTroll CreateNewTroll(TrollTypes kind);
};
