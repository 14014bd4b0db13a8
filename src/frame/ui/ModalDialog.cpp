#include "frame/ui/ModalDialog.h"

#include "engine/guard.h"
#include "frame/services/SoundManager.h"

void ModalDialog::Initialize() {
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void ModalDialog::Show(const std::string& headerText, const std::string& descriptionText,
                       std::function<void()> actionOk, bool good) {
    isGood = good;
    Setup(headerText, descriptionText, std::move(actionOk));
    gameObject()->SetActive(true);
    // Starting the fade-in also stops a fade-out under way, so its completion never runs.
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

void ModalDialog::Setup(const std::string& headerText, const std::string& descriptionText,
                        std::function<void()> actionOk) {
    ActionOK = std::move(actionOk);
    if (header) header->SetText(headerText);
    if (description) description->SetText(descriptionText);
    if (bg) bg->SetPicture(ActionOK ? spriteBG2Buttons : spriteBG1Button);
    if (buttonOk) buttonOk->SetActive(static_cast<bool>(ActionOK));
    // The fade changes only the opacity, so the colour set here stays.
    if (header) header->SetColor((isGood ? colorGood : colorBad).WithAlpha(header->color().a));
}

void ModalDialog::Close() {
    PlaySound(Sounds::ButtonClick);
    if (smoothlyShowControl) smoothlyShowControl->Hide([this] { Hide(); });
}

void ModalDialog::OK() {
    PlaySound(Sounds::ButtonClick);
    if (smoothlyShowControl) smoothlyShowControl->Hide([this] { HideAndDoAction(); });
}

void ModalDialog::Hide() { gameObject()->SetActive(false); }

void ModalDialog::HideAndDoAction() {
    Hide();
    // The action may show a new message, which replaces ActionOK: run it from a copy.
    std::function<void()> action = ActionOK;
    if (action) eng::Guard("the message box's action", action);
}

bool ModalDialog::IsActiveDialog() const { return gameObject()->activeSelf(); }
