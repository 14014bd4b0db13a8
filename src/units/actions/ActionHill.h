#pragma once
// Heals the Vorlin with a carried healing stone, which stays in the bag.
#include "units/actions/IAction.h"

class ActionHill : public IAction {
public:
    // Health restored per use.
    int cureCount = 2;

    void Do() override;
    void SetupType() override { actionType = ActionTypes::Hill; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override { OwnSectorState(); }
};
