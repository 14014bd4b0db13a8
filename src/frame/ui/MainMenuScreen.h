#pragma once
// The main menu: new game (after a warning when a game runs, then the difficulty dialog),
// continue, difficulty settings, sound and language, credits, the store and privacy pages, quit.
// It also shows the text of the last failed save.
#include <string>

#include "engine/handle.h"
#include "engine/ui.h"
#include "frame/ui/ButtonSoundController.h"
#include "frame/ui/DialogScreen.h"
#include "frame/ui/MainMenuLogo.h"
#include "localisation/screens/LangButton.h"

class MainMenuScreen : public DialogScreen {
public:
    // Redraws before it shows, so the right button block is there from the first frame.
    void Open(DialogScreen* from) override;
    void Close() override;
    void UpdateView() override;
    // On a phone the game goes to the background; here the application quits.
    void ProcessBackButton() override;

    // Commands of the menu's buttons.
    void ContinueGame();
    void StartNewGame();
    void OpenSettings();
    void ShowAuthorsInfo();
    void Review();
    void OpenPrivacyPolicy();
    void OpenAchives();
    void Exit();

    void ConfirmStartNewGame();
    void ConfirmSettingsOnStartNewGame();
    void OpenQuest();
    // A failed save's text, shown the next time the menu is seen and kept for the rest of the run.
    void ShowError(const std::string& text);
    // The one-button block without a game, the two-button block with one.
    void SetVisibility();

    // Set on the scene.
    eng::Handle<eng::GameObject> buttonsBlock1Button;
    eng::Handle<eng::GameObject> buttonsBlock2Buttons;
    eng::Handle<eng::GameObject> buttonOpenAchives;
    eng::Handle<ButtonSoundController> buttonSoundController;
    eng::Handle<LangButton> langButton;
    eng::Handle<MainMenuLogo> logo;
    eng::Label* errorLabel = nullptr;

    std::string lastError;
};
