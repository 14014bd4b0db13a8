/*
 * Registers the tap handler by name; each tap flips the manager's language, then redraws the flag.
 * With no manager, neither the tap nor the redraw does anything.
 */
#include "localisation/screens/LangButton.h"

#include "localisation/LangManager.h"

LangButton::LangButton() {
    RegisterCall("OnClick", [this] { OnClick(); });
}

void LangButton::UpdateView() {
    LangManager* manager = LangManager::Instance;
    if (!image || !manager) return;
    image->SetPicture(manager->local == Locals::Eng ? iEng : iRus);
}

void LangButton::OnClick() {
    LangManager* manager = LangManager::Instance;
    if (!manager) return;
    manager->ChoseLocal(manager->local == Locals::Eng ? Locals::Rus : Locals::Eng);
    UpdateView();
}
