#pragma once
// Clears a web (first) or poison from a free neighbouring sector, or frees a Vorlin caught in a
// web there.
#include "units/actions/IAction.h"

class ActionRemWeb : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::RemWeb; }
    bool IsAvailable(ITroll& t) override;
    // A ranger's coat gives the action to any kind that lists the Scout's actions.
    bool IsAddActions(ITroll& t) override;
};
