#pragma once
// What the models ask of the game's flow without knowing it: whose turn it is, and the hand-back
// of the turn when the enemies are done. The game manager registers itself at start-up; with
// none registered it is never the player's turn and a hand-back is logged and dropped.
#include "engine/handle.h"

class ITurnFlow {
public:
    virtual ~ITurnFlow() = default;
    virtual bool IsPlayerTurn() const = 0;
    virtual void FinishEnemyTurn() = 0;
};

namespace TurnFlow {
void Register(eng::Handle<ITurnFlow> flow);
bool IsPlayerTurn();
void FinishEnemyTurn();
}  // namespace TurnFlow
