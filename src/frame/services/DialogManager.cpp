#include "frame/services/DialogManager.h"

#include <stdexcept>

#include "frame/base/ICurrentLevel.h"
#include "frame/base/ITurnFlow.h"
#include "engine/log.h"
#include "engine/object.h"
#include "frame/base/PrefabLoader.h"

void DialogManager::Initialize() {
    isActiveDialog = false;
    BecomeInstance();
    // The levels hold these very dialogs, so they are never rebuilt.
    if (!scenario) scenario = std::make_unique<SceneDialogScenario>();
    if (!partyDictionary) partyDictionary = std::make_unique<SceneDialogPartyDictionary>();
    isloaded = true;
}

void DialogManager::OnFinishDialog() {
    TurnFlow::SetGameState(GameStates::PlayerTurn);
    try {
        CurrentLevel::AfterDialogShowed();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("the step after the dialog failed: ") + e.what());
    }
    // The level's after-dialog step saves once it has run; a file written now would lack it.
    const bool stepWaits = CurrentLevel::IsAfterDialogStepWaiting();
    if (!stepWaits) TurnFlow::Save();
}
