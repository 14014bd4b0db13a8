#pragma once
// A melee blow with a carried weapon on an opponent next to the Vorlin.
#include "units/actions/IAction.h"

class ActionAttack : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Attack; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override;
};
