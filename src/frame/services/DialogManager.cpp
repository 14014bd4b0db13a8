#include "frame/services/DialogManager.h"

#include <stdexcept>

#include "frame/base/ICurrentLevel.h"
#include "campaign/screens/SceneDialogView.h"
#include "engine/log.h"
#include "engine/object.h"
#include "frame/base/PrefabLoader.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"

void DialogManager::Initialize() {
    isActiveDialog = false;
    BecomeInstance();
    // The levels hold these very dialogs, so they are never rebuilt.
    if (!scenario) scenario = std::make_unique<SceneDialogScenario>();
    if (!partyDictionary) partyDictionary = std::make_unique<SceneDialogPartyDictionary>();
    isloaded = true;
}

SceneDialogView* DialogManager::GetDialogScreen(eng::GameObject* parent) {
    eng::GameObject* o = PrefabLoader::GetPrefab(dialogPrefabPath);
    if (!o) return nullptr;
    auto* view = o->GetComponent<SceneDialogView>();
    if (!view) {
        eng::Log::Error("the scene-dialog template has no dialog window");
        eng::Destroy(o);
        return nullptr;
    }
    isActiveDialog = true;
    view->Initialize();
    if (parent) o->SetParent(parent, false);
    o->SetLocalPosition({0, 0, 0});
    o->SetLocalScale({1, 1, 1});
    return view;
}

void DialogManager::DestroyDiaogScreen(eng::GameObject* go) {
    if (go) eng::Destroy(go);
    PrefabLoader::ClearMemory();
    isActiveDialog = false;
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock) sm->interfaceBlock->UpdateVisibility();
}

void DialogManager::OnFinishDialog() {
    if (GameManager::Instance) GameManager::Instance->gameState = GameStates::PlayerTurn;
    try {
        CurrentLevel::AfterDialogShowed();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("the step after the dialog failed: ") + e.what());
    }
    // The level's after-dialog step saves once it has run; a file written now would lack it.
    const bool stepWaits = CurrentLevel::IsAfterDialogStepWaiting();
    if (GameManager::Instance && !stepWaits) GameManager::Instance->Save();
}
