/*
 * Passes the models' questions and reports to whichever campaign is registered. The handle is read
 * afresh on every call, so a campaign that has gone is simply treated as absent.
 */
#include "frame/base/ICurrentLevel.h"

#include "frame/base/RegisteredHandle.h"

namespace CurrentLevel {

void Register(eng::Handle<ICurrentLevel> campaign) { RegisteredHandle<ICurrentLevel>() = campaign; }

const ILevelRules* Get() {
    const ICurrentLevel* c = RegisteredHandle<ICurrentLevel>().get();
    // Null has two causes, no campaign or a campaign without a level yet, and callers must check
    // for it.
    return c ? c->Rules() : nullptr;
}

void Report(LevelTargetActions action) {
    if (ICurrentLevel* c = RegisteredHandle<ICurrentLevel>().get()) c->ProcessAction(action);
}

bool IsAvBookOfRecipes() {
    const ICurrentLevel* c = RegisteredHandle<ICurrentLevel>().get();
    return c && c->IsAvBookOfRecipes();
}

void AfterDialogShowed() {
    if (ICurrentLevel* c = RegisteredHandle<ICurrentLevel>().get()) c->AfterDialogShowed();
}

bool IsAfterDialogStepWaiting() {
    const ICurrentLevel* c = RegisteredHandle<ICurrentLevel>().get();
    return c && c->IsAfterDialogStepWaiting();
}

}  // namespace CurrentLevel
