#pragma once
// Walks onto a known neighbouring sector that is free for the Vorlin.
#include "units/actions/IAction.h"

class ActionGo : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Go; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override { MarkedState(SelectionMarks::Go); }
};
