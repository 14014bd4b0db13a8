#pragma once
// Opens the card window of the quest sector the Vorlin stands on, for 5 steps.
#include "units/actions/IAction.h"

class ActionResearchQuest : public IAction {
public:
    static constexpr int kCost = 5;

    void Do() override;
    void SetupType() override { actionType = ActionTypes::ResearchQuest; }
    bool IsAvailable(ITroll& t) override;
};
