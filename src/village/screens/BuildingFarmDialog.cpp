/*
 * Runs the farm's window: a header and two pages, the gardens and the upgrades, one of which is
 * chosen by the building's level on opening. Both Show methods refresh all the parts before
 * SwitchRoomPage changes the page, with true standing for the upgrade page.
 */
#include "village/screens/BuildingFarmDialog.h"

#include "frame/services/SoundManager.h"
#include "village/Building.h"
#include "village/screens/BuildingFarmGardens.h"
#include "village/screens/BuildingRoomPages.h"
#include "village/screens/BuildingUpgradeBlock.h"

void BuildingFarmDialog::Initialize() {
    if (info) info->Initialize(building);
    if (farmPage) farmPage->Initialize(building);
    if (upgradeBlock) upgradeBlock->Initialize(building);
}

void BuildingFarmDialog::Open(DialogScreen* from) {
    PlaySound(Sounds::FarmOpen);
    gameObject()->SetActive(true);
    dialogFrom = from;
    // A missing building is treated like level 0 and gets the upgrade page.
    if (building && building->GetLevel() > 0)
        ShowFarm();
    else
        ShowUpgrade();
    // The news is cleared only after the page above was refreshed, so that refresh still ran with
    // the flag set.
    if (building && building->farmRoom) building->farmRoom->isNews = false;
    if (building) building->SwitchAttention(false);
    OnOpen(building);
    if (commonDialogBG) commonDialogBG->Switch(true);
}

void BuildingFarmDialog::ShowFarm() {
    UpdateView();
    SwitchRoomPage(farmPage, upgradeBlock, info, false);
}

void BuildingFarmDialog::ShowUpgrade() {
    UpdateView();
    SwitchRoomPage(farmPage, upgradeBlock, info, true);
}

void BuildingFarmDialog::UpdateView() {
    if (upgradeBlock) upgradeBlock->UpdateView();
    if (info) info->UpdateView();
    if (farmPage) farmPage->UpdateView();
}

void BuildingFarmDialog::CloseToVillage() {
    // The upgrade block is closed before the base class takes the dialog back to the village.
    if (upgradeBlock) upgradeBlock->Close();
    BuildingScreenDialog::CloseToVillage();
}

void BuildingFarmDialog::Close() { BuildingScreenDialog::Close(); }
