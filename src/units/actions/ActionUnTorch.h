#pragma once
// Takes down the torch (else the crystal torch) of the Vorlin's own sector; free, and no find
// comes back.
#include "units/actions/IAction.h"

class ActionUnTorch : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::UnTorch; }
    bool IsAvailable(ITroll& t) override;
};
