#pragma once
// The main menu. Until the menu is built it is a plain screen with its error label.
#include <string>

#include "engine/ui.h"
#include "frame/DialogScreen.h"

class MainMenuScreen : public DialogScreen {
public:
    // A failed save's text, shown the next time the menu is seen.
    void ShowError(const std::string& text) {
        lastError = text;
        if (errorLabel) errorLabel->SetText(text);
    }
    void ProcessBackButton() override;
    std::string lastError;
    eng::Label* errorLabel = nullptr;
};
