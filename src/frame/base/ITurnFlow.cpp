#include "frame/base/ITurnFlow.h"

#include "engine/log.h"

namespace {
eng::Handle<ITurnFlow>& Registered() {
    static eng::Handle<ITurnFlow> flow;
    return flow;
}
}  // namespace

namespace TurnFlow {

void Register(eng::Handle<ITurnFlow> flow) { Registered() = flow; }

bool IsPlayerTurn() {
    ITurnFlow* f = Registered().get();
    return f && f->IsPlayerTurn();
}

void FinishEnemyTurn() {
    if (ITurnFlow* f = Registered().get())
        f->FinishEnemyTurn();
    else
        eng::Log::Warning("The enemies' turn ended with no game flow to hand it back to");
}

}  // namespace TurnFlow
