#include "frame/base/ICurrentLevel.h"

namespace {
eng::Handle<ICurrentLevel>& Registered() {
    static eng::Handle<ICurrentLevel> campaign;
    return campaign;
}
}  // namespace

namespace CurrentLevel {

void Register(eng::Handle<ICurrentLevel> campaign) { Registered() = campaign; }

const ILevelRules* Get() {
    const ICurrentLevel* c = Registered().get();
    return c ? c->Rules() : nullptr;
}

void Report(LevelTargetActions action) {
    if (ICurrentLevel* c = Registered().get()) c->ProcessAction(action);
}

bool IsAvBookOfRecipes() {
    const ICurrentLevel* c = Registered().get();
    return c && c->IsAvBookOfRecipes();
}

void AfterDialogShowed() {
    if (ICurrentLevel* c = Registered().get()) c->AfterDialogShowed();
}

bool IsAfterDialogStepWaiting() {
    const ICurrentLevel* c = Registered().get();
    return c && c->IsAfterDialogStepWaiting();
}

}  // namespace CurrentLevel
