#pragma once
// Walks into a fogged neighbouring sector: the fog lifts first, and whoever stands there decides
// the rest (a peasant, the trader or the wizard stops the Vorlin; an opponent is attacked from
// where the Vorlin stands).
#include "units/actions/IAction.h"

class ActionGoToFog : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::GoToFog; }
    bool IsAvailable(ITroll& t) override;
};
