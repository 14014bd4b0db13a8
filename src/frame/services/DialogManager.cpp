#include "frame/services/DialogManager.h"

#include <stdexcept>

#include "frame/base/ICurrentLevel.h"
#include "engine/log.h"
#include "engine/object.h"
#include "frame/base/PrefabLoader.h"
#include "frame/flow/GameManager.h"

void DialogManager::Initialize() {
    isActiveDialog = false;
    BecomeInstance();
    // The levels hold these very dialogs, so they are never rebuilt.
    if (!scenario) scenario = std::make_unique<SceneDialogScenario>();
    if (!partyDictionary) partyDictionary = std::make_unique<SceneDialogPartyDictionary>();
    isloaded = true;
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
