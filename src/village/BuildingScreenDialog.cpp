/*
 * Adds the shared dimming backdrop to the plain dialog screen, switched on before opening and off
 * before closing, and sends the back button to the village screen.
 */
#include "village/BuildingScreenDialog.h"

#include "frame/ui/ScreenManager.h"
#include "village/VillageScreen.h"

void BuildingScreenDialog::Open(DialogScreen* from) {
    if (commonDialogBG) commonDialogBG->Switch(true);
    DialogScreen::Open(from);
}

void BuildingScreenDialog::Close() {
    if (commonDialogBG) commonDialogBG->Switch(false);
    DialogScreen::Close();
}

void BuildingScreenDialog::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->villageScreen) sm->OpenScreen(sm->villageScreen);
}
