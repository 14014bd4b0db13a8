#pragma once
// What the models ask of the game's flow without knowing it: whose turn it is, the hand-back of
// the turn when the enemies are done, the scene dialog's hold of the turn, the save and the end of
// the game. The game manager registers itself at start-up; with none registered it is never the
// player's turn, a hand-back is logged and dropped, and the rest does nothing.
#include "engine/handle.h"
#include "frame/base/GameStates.h"

class ITurnFlow {
public:
    virtual ~ITurnFlow() = default;
    virtual bool IsPlayerTurn() const = 0;
    virtual void FinishEnemyTurn() = 0;
    virtual void SetGameState(GameStates state) = 0;
    // The single entry point of every save.
    virtual void Save() = 0;
    virtual void FinishGame() = 0;
};

namespace TurnFlow {
void Register(eng::Handle<ITurnFlow> flow);
bool IsPlayerTurn();
void FinishEnemyTurn();
void SetGameState(GameStates state);
void Save();
void FinishGame();
}  // namespace TurnFlow
