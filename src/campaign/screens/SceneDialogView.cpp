/*
 * Plays one dialog from opening to removal. Show rewinds the dialog, resets both sides and plays
 * the first line; each later ShowNextMessage gives a line to one side and hides the other's text,
 * until no line is left and Close starts the fade whose end calls Hide.
 */
#include "campaign/screens/SceneDialogView.h"

#include "frame/base/ITurnFlow.h"
#include "frame/services/DialogManager.h"
#include "frame/ui/SmoothlyShowControl.h"

void SceneDialogView::Initialize() {
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
    partyLeft.Reset();
    partyRight.Reset();
    assets.Initialize();
}

void SceneDialogView::Show(std::shared_ptr<SceneDialog> dialog_) {
    TurnFlow::SetGameState(GameStates::SceneDialog);
    dialog = std::move(dialog_);
    if (dialog) dialog->Reset();
    Reset();
    if (smoothlyShowControl) smoothlyShowControl->Show();
    gameObject()->SetActive(true);
    ShowNextMessage();
}

void SceneDialogView::ShowNextMessage() {
    SceneDialogMessage* line = dialog ? dialog->GetNextMessage() : nullptr;
    if (!line) {
        Close();
    } else if (!isEven) {
        partyLeft.Show(line);
        partyRight.HideText();
    } else {
        partyLeft.HideText();
        partyRight.Show(line);
    }
    isEven = !isEven;
}

void SceneDialogView::Close() {
    if (isClosing) return;
    isClosing = true;
    partyLeft.Finish();
    partyRight.Finish();
    if (smoothlyShowControl) smoothlyShowControl->Hide([this] { Hide(); });
    if (DialogManager::Instance) DialogManager::Instance->OnFinishDialog();
    // Without a fade control nothing would call Hide later. It comes last because it gives the
    // window up for destruction.
    if (!smoothlyShowControl) Hide();
}

void SceneDialogView::Hide() {
    if (isHidden_) return;
    // Set before the object is given up, so that OnDestroy can tell this end from a destruction in
    // mid-show.
    isHidden_ = true;
    gameObject()->SetActive(false);
    if (DialogManager::Instance) DialogManager::Instance->DestroyDiaogScreen(gameObject());
}

void SceneDialogView::Reset() {
    isEven = false;
    isClosing = false;
    partyLeft.Reset();
    partyRight.Reset();
}

bool SceneDialogView::IsActiveDialog() const { return gameObject()->activeSelf(); }

void SceneDialogView::OnDestroy() {
    // Destroyed before its fade ended (with the scene, say): the HUD must not stay passive.
    if (!isHidden_ && DialogManager::Instance) DialogManager::Instance->isActiveDialog = false;
}
