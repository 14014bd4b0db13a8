#pragma once
// A distance shot with a carried bow, sling, crossbow or gun. A Scout with a crossbow or a gun
// also reaches the second ring around it.
#include "units/actions/IAction.h"

class ActionBow : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Bow; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override;

    // The Scout's long reach: a crossbow or a gun in its bag.
    static bool IsLongRange(const ITroll& t);
};
