/*
 * Relays turn, save and end-of-game requests to the registered game flow, found again at each
 * call.
 */
#include "frame/base/ITurnFlow.h"

#include "engine/log.h"
#include "frame/base/RegisteredHandle.h"

namespace TurnFlow {

void Register(eng::Handle<ITurnFlow> flow) { RegisteredHandle<ITurnFlow>() = flow; }

bool IsPlayerTurn() {
    ITurnFlow* f = RegisteredHandle<ITurnFlow>().get();
    return f && f->IsPlayerTurn();
}

void FinishEnemyTurn() {
    // The only request here that logs when there is no flow: nothing else in this function would
    // show that the turn was not handed back.
    if (ITurnFlow* f = RegisteredHandle<ITurnFlow>().get())
        f->FinishEnemyTurn();
    else
        eng::Log::Warning("The enemies' turn ended with no game flow to hand it back to");
}

void SetGameState(GameStates state) {
    if (ITurnFlow* f = RegisteredHandle<ITurnFlow>().get()) f->SetGameState(state);
}

void Save() {
    if (ITurnFlow* f = RegisteredHandle<ITurnFlow>().get()) f->Save();
}

void FinishGame() {
    if (ITurnFlow* f = RegisteredHandle<ITurnFlow>().get()) f->FinishGame();
}

}  // namespace TurnFlow
