/*
 * Shows the difficulty manager's preset and option, and writes each choice straight back to the
 * manager before redrawing, so the dialog holds no choice of its own. Setup has to come before
 * Show, because UpdateView picks the visible controls by isNewGame. Close fades out first, while
 * StartGame goes directly to Hide, which has the manager destroy the dialog.
 */
#include "frame/ui/DifficultyLevelDialog.h"

#include "campaign/LevelManager.h"
#include "engine/guard.h"
#include "engine/log.h"
#include "frame/services/DifficultManager.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "frame/services/SoundManager.h"
#include "localisation/LSM.h"

void DifficultyLevelDialog::Initialize() {
    tillFix = 5;
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
    if (localizator) localizator->LocalizeViews();
}

void DifficultyLevelDialog::Setup(bool newGame, std::function<void()> afterClose) {
    isNewGame = newGame;
    AfterClose = std::move(afterClose);
}

void DifficultyLevelDialog::Show() {
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
    UpdateView();
}

void DifficultyLevelDialog::UpdateView() {
    auto* manager = DifficultManager::Instance;
    if (!manager) return;
    // Just one of the two is active; the template puts them in almost the same place, at y -190
    // and -196.
    if (options) options->SetActive(!isNewGame);
    if (buttonConfirm) buttonConfirm->SetActive(isNewGame);
    DifKinds kind = manager->difLevel->difLevel;
    if (buttonCasual) buttonCasual->UpdateView(kind == DifKinds::Easy);
    if (buttonNormal) buttonNormal->UpdateView(kind == DifKinds::Norm);
    if (buttonHard) buttonHard->UpdateView(kind == DifKinds::Hard);
    if (optionCheckVorlinOnTurn) optionCheckVorlinOnTurn->UpdateView(manager->options.isCheckVorlinsTurns);
    if (levelDescr) levelDescr->SetText(LSM::S(manager->difLevel->description));
}

void DifficultyLevelDialog::SwitchCasual() {
    DifficultManager::Instance->Select(DifKinds::Easy);
    UpdateView();
}

void DifficultyLevelDialog::SwitchNormal() {
    DifficultManager::Instance->Select(DifKinds::Norm);
    UpdateView();
}

void DifficultyLevelDialog::SwitchHard() {
    DifficultManager::Instance->Select(DifKinds::Hard);
    UpdateView();
}

void DifficultyLevelDialog::SwitchCheckVorlinOnTurn() {
    // Taken by reference: flipping a copy would leave the manager's option unchanged.
    auto& options = DifficultManager::Instance->options;
    options.isCheckVorlinsTurns = !options.isCheckVorlinsTurns;
    UpdateView();
}

void DifficultyLevelDialog::StartGame() {
    // Set before Hide, which reads it to decide whether AfterClose runs.
    confirmStartNewGame = true;
    Hide();
}

void DifficultyLevelDialog::Close() {
    if (auto* sm = ScreenManager::Instance; sm && sm->mainMenuScreen) sm->mainMenuScreen->UpdateView();
    PlaySound(Sounds::ButtonClick);
    // Hide gets the dialog destroyed, so it is passed to the fade as a callback; called directly
    // here, it would leave nothing to fade.
    if (smoothlyShowControl)
        smoothlyShowControl->Hide([this] { Hide(); });
    else
        Hide();
}

void DifficultyLevelDialog::Hide() {
    gameObject()->SetActive(false);
    // The dialog goes at the end of the frame; what it must still do is taken first.
    bool start = confirmStartNewGame;
    std::function<void()> afterClose = AfterClose;
    // CloseDialog also resets the manager's handle, so a callback that asks for the dialog gets a
    // new one. After a plain Close, `start` is false and the callback is dropped.
    DifficultManager::Instance->CloseDialog();
    if (start && afterClose) eng::Guard("starting the game from the difficulty dialog", afterClose);
}

// From 5 the count goes 4, 3, 2, 1, 0, and the fifth press runs the repair. The dialog then closes
// even if there is no current level.
void DifficultyLevelDialog::FixLevel() {
    --tillFix;
    eng::Log::Debug("Fix " + std::to_string(tillFix));
    if (tillFix > 0) return;
    if (auto* levels = LevelManager::Instance; levels && levels->curLevel) levels->curLevel->Fix();
    Hide();
}

void DifficultyLevelDialog::SaveSimple() {
    // The dialog also opens from the menu before any game: then there is no game to write.
    if (!GameManager::Instance->isActiveGame) return;
    GameManager::Instance->SaveWithoutEncr();
    eng::Log::Debug("Save");
}
