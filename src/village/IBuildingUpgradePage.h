#pragma once
// What the model asks of an upgrade page: the page shows the building's requirement cells (or
// the Tree's pearl cells) and hands dropped finds to the model; the model says when they change
// and when an upgrade has just happened.
#include "engine/object.h"

class IBuildingUpgradePage : public eng::Component {
public:
    // The cells changed: redraw them.
    virtual void UpdateView() = 0;
    // An upgrade has just happened. A page that plays its animation returns true and then calls
    // `BuildingUpgradeInventory::FinishUpgrade` once, partway through or when it closes; false
    // (nothing to play) lets the model refill the cells at once.
    virtual bool PlayUpgrade() { return false; }
};
