#pragma once
// Reveals a fogged neighbouring sector without entering it; a spyglass, a ranger's coat or a loupe
// may reveal fogged sectors around it too.
#include "units/actions/IAction.h"

class ActionResearch : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Research; }
    bool IsAvailable(ITroll& t) override;
    // A ranger's coat gives the action to any kind that lists the Scout's actions.
    bool IsAddActions(ITroll& t) override;

    // The percent chance of revealing each fogged sector around the target: 60 with a spyglass or
    // a ranger's coat, else 20 with a loupe, else 0 (no rolls at all).
    static int NeighbourhoodChance(const ITroll& t);
};
