#pragma once
// Picks up the find lying on the Vorlin's own sector, by hand, pick, axe or rod: the action's kind
// follows the find.
#include "units/actions/IAction.h"

class ActionTake : public IAction {
public:
    void Do() override;
    // The action the sector's find needs; `None` without a sector or a find.
    void SetupType() override;
    bool IsAvailable(ITroll& t) override;
    void SetupState() override;

private:
    void Take();
};
