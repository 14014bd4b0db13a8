#pragma once
// Speaks with the trader, a peasant (who then follows the Vorlin) or the evil wizard (who takes
// his wished find and betters the weather). Every Vorlin has it.
#include "units/actions/IAction.h"

class ActionTalk : public IAction {
public:
    // From this level on the wizard thanks the Vorlin aloud.
    static constexpr int kThanksAboveLevel = 26;

    void Do() override;
    void SetupType() override { actionType = ActionTypes::Talk; }
    bool IsAvailable(ITroll& t) override;
    // Never `NoPower`: the step test is part of the availability.
    void SetupState() override;

private:
    void TalkWithWizard();
};
