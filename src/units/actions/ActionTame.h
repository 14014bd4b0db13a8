#pragma once
// Throws a fish to an enemy next to the Vorlin, which becomes the Vorlins' one pet.
#include "units/actions/IAction.h"

class ActionTame : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Tame; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override;

    // A living enemy that is no pet and no trader, on a sector without a storm, of a kind that can
    // be tamed.
    static bool IsTameTarget(const Sector& s);
};
