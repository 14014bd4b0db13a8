/*
 * Plays the opening sound, lets the base screen open and then checks for a dialogue; view updates
 * are passed on to the village model.
 */
#include "village/screens/VillageScreen.h"

#include "frame/services/DialogManager.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "map/WorldManager.h"

void VillageScreen::Open(DialogScreen* from) {
    PlaySound(Sounds::OpenVillage);
    DialogScreen::Open(from);
    CheckAutoDialogue();
}

void VillageScreen::UpdateView() {
    // Without a world there is no village to refresh, so nothing happens.
    if (WorldManager::Instance) WorldManager::Instance->village.UpdateView();
}

void VillageScreen::ProcessBackButton() {
    if (DialogManager::Instance && DialogManager::Instance->isActiveDialog) return;
    auto* sm = ScreenManager::Instance;
    if (sm && sm->mainMenuScreen) sm->OpenScreen(sm->mainMenuScreen);
}
