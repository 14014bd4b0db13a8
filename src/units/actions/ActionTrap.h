#pragma once
// Lays a carried trap on the Vorlin's own sector, while the map holds fewer traps than the
// difficulty allows (tested on the press only).
#include "units/actions/IAction.h"

class ActionTrap : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Trap; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override { MarkedState(SelectionMarks::Enemy); }

    static int TrapsOnMap();
};
