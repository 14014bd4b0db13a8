#pragma once
// A wand strike: on an opponent it hurts from afar and stops an enemy; on a storm, with the sun
// wand only, it takes one of the storm's lives.
#include "units/actions/IAction.h"

class ActionFireball : public IAction {
public:
    static constexpr int kStormCost = 5;

    void Do() override;
    void SetupType() override { actionType = ActionTypes::Fireball; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override;
};
