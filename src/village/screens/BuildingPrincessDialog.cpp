/*
 * Opens a building's dialog on its upgrade page while the building is at level 0 and on the plain
 * page after that. Both routes refresh the header and the upgrade block before switching pages.
 */
#include "village/screens/BuildingPrincessDialog.h"

#include "frame/services/SoundManager.h"
#include "village/Building.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingUpgradeBlock.h"

void BuildingPrincessDialog::Initialize() {
    if (info) info->Initialize(building);
    if (upgradeBlock) upgradeBlock->Initialize(building);
}

void BuildingPrincessDialog::Open(DialogScreen* from) {
    PlaySound(Sounds::MarketOpen);
    gameObject()->SetActive(true);
    // The base Open isn't called, so the caller, the active flag and the backdrop are all set
    // here.
    dialogFrom = from;
    if (building && building->level == 0) ShowUpgrade();
    else ShowPrincessPage();
    if (building) building->SwitchAttention(false);
    OnOpen(building);
    if (commonDialogBG) commonDialogBG->Switch(true);
}

void BuildingPrincessDialog::ShowUpgrade() {
    UpdateView();
    if (upgradeBlock) upgradeBlock->Show();
    if (info) info->ShowUpgrade();
}

void BuildingPrincessDialog::ShowPrincessPage() {
    UpdateView();
    if (upgradeBlock) upgradeBlock->Close();
    if (info) info->CloseUpgrade();
}

void BuildingPrincessDialog::UpdateView() {
    if (info) info->UpdateView();
    if (upgradeBlock) upgradeBlock->UpdateView();
}

void BuildingPrincessDialog::Close() {
    gameObject()->SetActive(false);
    if (commonDialogBG) commonDialogBG->Switch(false);
}

void BuildingPrincessDialog::CloseToVillage() {
    // Closing the block stops its animation and completes a pending refill before the village
    // opens.
    if (upgradeBlock) upgradeBlock->Close();
    BuildingScreenDialog::CloseToVillage();
}
