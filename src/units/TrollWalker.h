#pragma once
// A Vorlin's walker on the map. Every Vorlin keeps the fog away from where it stands.
#include "units/IMapWalker.h"
#include "units/ITroll.h"

class TrollWalker : public IMapWalker {
public:
    explicit TrollWalker(ITroll& troll_) : IMapWalker(WalkerTypes::Troll), troll(&troll_) {}

    ITroll* troll;
    // Its card is the selected one in the unit panel.
    bool isSelected = false;

    bool IsFogScout() const override { return true; }
};
