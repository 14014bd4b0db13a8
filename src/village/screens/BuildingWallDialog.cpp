/*
 * Connects the wall's header and upgrade block to the common dialog behaviour. Opening shows the
 * object, runs the opening hooks and then refreshes and shows the upgrade block; both ways of
 * closing shut the block before the base class does its part.
 */
#include "village/screens/BuildingWallDialog.h"

#include "frame/services/SoundManager.h"
#include "village/Building.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingUpgradeBlock.h"

void BuildingWallDialog::Initialize() {
    // `building` has to be set by now: the header and the block are given the pointer as it stands
    // at this call.
    if (info) info->Initialize(building);
    if (upgradeBlock) upgradeBlock->Initialize(building);
}

void BuildingWallDialog::Open(DialogScreen* from) {
    PlaySound(Sounds::WallOpen);
    gameObject()->SetActive(true);
    OnOpen(building);
    dialogFrom = from;
    ShowUpgrade();
    if (building) building->SwitchAttention(false);
    if (commonDialogBG) commonDialogBG->Switch(true);
}

void BuildingWallDialog::OnOpen(Building* b) {
    if (upgradeBlock) upgradeBlock->OnBuildingOpening();
    BuildingScreenDialog::OnOpen(b);
}

void BuildingWallDialog::ShowUpgrade() {
    // Refreshed before it is shown, so the block appears with the building's present state.
    UpdateView();
    if (upgradeBlock) upgradeBlock->Show();
}

void BuildingWallDialog::UpdateView() {
    if (info) info->UpdateView();
    if (upgradeBlock) upgradeBlock->UpdateView();
}

void BuildingWallDialog::Close() {
    if (upgradeBlock) upgradeBlock->Close();
    BuildingScreenDialog::Close();
}

void BuildingWallDialog::CloseToVillage() {
    if (upgradeBlock) upgradeBlock->Close();
    BuildingScreenDialog::CloseToVillage();
}
