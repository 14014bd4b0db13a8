/*
 * Runs the main menu: it picks the buttons to show from the state of the game and sends the player
 * on to other screens through ScreenManager. A new game passes through a chain of callbacks, from
 * the warning to the difficulty dialog to the actual start, and stopping at either dialog leaves
 * the present game alone. The dialogs belong to the HUD, so without one those commands do nothing.
 */
#include "frame/ui/MainMenuScreen.h"

#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "frame/base/AppAddresses.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/LoadingScreen.h"
#include "frame/ui/ScreenManager.h"
#include "frame/flow/ServicesManager.h"
#include "frame/services/SoundManager.h"
#include "localisation/LSM.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQScreen.h"
#include "village/screens/VillageScreen.h"

namespace {

bool IsQuestRunning() { return TQManager::Instance && TQManager::Instance->isActiveQuest; }
// The book's level opens it once its dialog was read: a game saved before that goes on in the
// village, where the dialog opens by itself and then the book.
bool IsQuestWaitingForDialog() { return LevelManager::Instance && LevelManager::Instance->IsNeedToAutoOpenDialog(); }
Interface* Hud() { return ScreenManager::Instance ? ScreenManager::Instance->interfaceBlock : nullptr; }

}  // namespace

void MainMenuScreen::Open(DialogScreen* from) {
    dialogFrom = from;
    UpdateView();
    gameObject()->SetActive(true);
}

void MainMenuScreen::Close() { gameObject()->SetActive(false); }

void MainMenuScreen::UpdateView() {
    if (logo) logo->SelectDimension();
    SetVisibility();
    if (buttonSoundController) buttonSoundController->UpdateView();
    if (langButton) langButton->UpdateView();
}

void MainMenuScreen::ProcessBackButton() { Exit(); }

void MainMenuScreen::ContinueGame() {
    PlaySound(Sounds::ButtonClick);
    auto* sm = ScreenManager::Instance;
    // A running quest comes first, unless its level still has a dialog to open. Otherwise the menu
    // goes back to the screen it was opened from, or to the village when that was the loading
    // screen or none.
    if (IsQuestRunning() && !IsQuestWaitingForDialog())
        sm->OpenScreen(sm->tqScreen, this);
    else if (dialogFrom == sm->loadingScreen || !dialogFrom)
        sm->OpenScreen(sm->villageScreen, this);
    else
        sm->OpenScreen(dialogFrom, this);
}

void MainMenuScreen::StartNewGame() {
    // With no game to lose the warning is skipped and the difficulty dialog opens directly.
    if (!GameManager::Instance->isActiveGame) {
        ConfirmStartNewGame();
        return;
    }
    PlaySound(Sounds::ButtonClick);
    if (Interface* hud = Hud())
        hud->OpenModalDialog(LSM::S(LocalStrings::MESSAGE_AttentionHeader), LSM::S(LocalStrings::MESSAGE_NewGameAttention),
                             [this] { ConfirmStartNewGame(); }, false);
}

void MainMenuScreen::OpenSettings() {
    if (Interface* hud = Hud()) hud->OpenDifSettingsDialog(false, nullptr);
}

void MainMenuScreen::ShowAuthorsInfo() {
    if (Interface* hud = Hud())
        hud->OpenModalDialog(LSM::S(LocalStrings::MESSAGE_Autors_n),
                             LSM::S(LocalStrings::MESSAGE_Autors_d1) + "\n" + LSM::S(LocalStrings::MESSAGE_Autors_d2) + "\n" +
                                 LSM::S(LocalStrings::MESSAGE_Autors_d3),
                             nullptr, false);
}

void MainMenuScreen::Review() { eng::Engine::Current().platform().OpenUrl(AppAddresses::storePage); }

void MainMenuScreen::OpenPrivacyPolicy() { eng::Engine::Current().platform().OpenUrl(AppAddresses::privacyPolicy); }

void MainMenuScreen::OpenAchives() {
    if (auto* services = ServicesManager::Instance)
        if (IStoreServices* store = services->GetManager()) store->OpenAchivesWindow();
}

void MainMenuScreen::Exit() { eng::Engine::Current().platform().Quit(); }

void MainMenuScreen::ConfirmStartNewGame() {
    // Nothing has been reset yet at this point. The new game starts only when the dialog calls
    // back.
    if (Interface* hud = Hud()) hud->OpenDifSettingsDialog(true, [this] { ConfirmSettingsOnStartNewGame(); });
}

void MainMenuScreen::ConfirmSettingsOnStartNewGame() {
    GameManager::Instance->StartNewGame();
    auto* sm = ScreenManager::Instance;
    // Asked after StartNewGame, so the answer belongs to the new game and not to the old one. The
    // cast gives both branches of the choice one pointer type.
    sm->OpenScreen(IsQuestRunning() ? static_cast<DialogScreen*>(sm->tqScreen) : sm->villageScreen, this);
}

void MainMenuScreen::OpenQuest() {
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->tqScreen, this);
}

void MainMenuScreen::ShowError(const std::string& text) {
    // Kept apart from the label, so the text is remembered even when no label is set. UpdateView
    // doesn't touch it.
    lastError = text;
    if (errorLabel) errorLabel->SetText(text);
}

void MainMenuScreen::SetVisibility() {
    // The two blocks get opposite values, so just one shows; a missing GameManager counts as no
    // game.
    bool active = GameManager::Instance && GameManager::Instance->isActiveGame;
    if (buttonsBlock1Button) buttonsBlock1Button->SetActive(!active);
    if (buttonsBlock2Buttons) buttonsBlock2Buttons->SetActive(active);
    auto* services = ServicesManager::Instance;
    IStoreServices* store = services ? services->GetManager() : nullptr;
    // Shown only with a connected store. This is read when the view is updated, so a later
    // connection appears at the next update.
    if (buttonOpenAchives) buttonOpenAchives->SetActive(store && store->isConnected);
}
