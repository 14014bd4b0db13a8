/*
 * Opens as the base screen does and only then checks for an automatic dialogue; the back button
 * does nothing while a dialog is active.
 */
#include "village/VillageScreen.h"

#include "frame/services/DialogManager.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"

void VillageScreen::Open(DialogScreen* from) {
    DialogScreen::Open(from);
    CheckAutoDialogue();
}

void VillageScreen::ProcessBackButton() {
    if (DialogManager::Instance && DialogManager::Instance->isActiveDialog) return;
    auto* sm = ScreenManager::Instance;
    if (sm && sm->mainMenuScreen) sm->OpenScreen(sm->mainMenuScreen);
}
