#pragma once
// A thrown quartz bomb: its explosion hurts whatever stands on the sector by the bomb's explosion
// value, with no battle rule (nothing comes back, webs do not matter, the witch is hurt too).
#include "units/actions/IAction.h"

class IMapWalker;

class ActionBomb : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Bomb; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override { MarkedState(SelectionMarks::Enemy); }

    // The explosion on `target`, if `foe` still stands there.
    static void Explode(ITroll& troll, Sector& target, IMapWalker& foe);
};
