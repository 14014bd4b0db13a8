/*
 * Sets up the attention buttons and works out, from the village, level and dialog managers, when
 * the village and scene-dialog buttons should call the player.
 */
#include "frame/ui/HudButtonControllers.h"

#include "campaign/LevelManager.h"
#include "frame/services/DialogManager.h"
#include "map/WorldManager.h"

void AttentionButtonController::Initialize() {
    isShowUntilView = false;
    if (attetionMarker) attetionMarker->Initialize(this);
    if (buttonStatesController) buttonStatesController->Initialize(this);
}

void AttentionButtonController::UpdateView() {
    UpdateBadge();
    UpdateLook();
}

bool ButtonVillageConroller::IsAttention() const {
    bool news = WorldManager::Instance && WorldManager::Instance->village.IsNews();
    return news || isShowUntilView;
}

// Leaves isShowUntilView alone, since this button's IsAttention does not read it.
void ButtonSceneDialogController::Initialize() {
    if (attetionMarker) attetionMarker->Initialize(this);
    if (buttonStatesController) buttonStatesController->Initialize(this);
}

bool ButtonSceneDialogController::IsAttention() const {
    bool newTask = LevelManager::Instance && LevelManager::Instance->IsNewTask();
    bool dialogOpen = DialogManager::Instance && DialogManager::Instance->isActiveDialog;
    // Opening the dialog silences the badge at once, even while the task still counts as new.
    return newTask && !dialogOpen;
}
