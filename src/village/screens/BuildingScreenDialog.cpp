/*
 * Gives building dialogs their shared opening, closing and way back to the village. The backdrop
 * follows Open and Close, and a flag on the building limits the description to its first opening.
 */
#include "village/screens/BuildingScreenDialog.h"

#include "frame/base/IHud.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/ScreenManager.h"
#include "village/Building.h"
#include "village/screens/VillageScreen.h"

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
    // Back opens the village without the door sound and without naming this dialog as the origin,
    // unlike CloseToVillage.
    if (sm && sm->villageScreen) sm->OpenScreen(sm->villageScreen);
}

void BuildingScreenDialog::OnOpen(Building* building) {
    if (building && !building->isLearnOpened) ShowLearningDialog(building);
}

void BuildingScreenDialog::ShowLearningDialog(Building* building) {
    // The flag is raised before the modal opens, so a further OnOpen can't show the description
    // twice.
    building->isLearnOpened = true;
    HudLink::OpenModalDialog(building->GetName(), building->Description(), nullptr, true);
}

void BuildingScreenDialog::PlayOpenedSound() { PlaySound(Sounds::DoorOpen); }
void BuildingScreenDialog::PlayCloseSound() { PlaySound(Sounds::DoorClosed); }

void BuildingScreenDialog::CloseToVillage() {
    PlayCloseSound();
    auto* sm = ScreenManager::Instance;
    if (sm && sm->villageScreen) sm->OpenScreen(sm->villageScreen, this);
}
