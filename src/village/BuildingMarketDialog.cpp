/*
 * Shows the market building's dialog as one of two pages, the goods or the upgrade, under a shared
 * header. Initialize hands the same building to all three parts and comes before Open, which
 * always starts on the goods page. Each part is optional and skipped when it is not set.
 */
#include "village/BuildingMarketDialog.h"

#include "frame/services/SoundManager.h"
#include "village/Building.h"
#include "village/BuildingInfo.h"
#include "village/BuildingMarketPage.h"
#include "village/BuildingUpgradeBlock.h"

void BuildingMarketDialog::Initialize() {
    if (info) info->Initialize(building);
    if (market) market->Initialize(building);
    if (upgradeBlock) upgradeBlock->Initialize(building);
}

void BuildingMarketDialog::Open(DialogScreen* from) {
    PlaySound(Sounds::MarketOpen);
    gameObject()->SetActive(true);
    dialogFrom = from;
    ShowMarketPage();
    // Opening the dialog counts as having seen the news, so the building stops asking for
    // attention.
    if (building) building->SwitchAttention(false);
    OnOpen(building);
    if (commonDialogBG) commonDialogBG->Switch(true);
}

void BuildingMarketDialog::ShowMarketPage() {
    // All parts are refreshed before the switch, including the page about to be closed, so neither
    // page shows an old state.
    UpdateView();
    if (market) market->Show();
    if (upgradeBlock) upgradeBlock->Close();
    if (info) info->CloseUpgrade();
}

void BuildingMarketDialog::ShowUpgrade() {
    UpdateView();
    if (market) market->Close();
    if (upgradeBlock) upgradeBlock->Show();
    if (info) info->ShowUpgrade();
}

void BuildingMarketDialog::UpdateView() {
    if (info) info->UpdateView();
    if (market) market->UpdateView();
    if (upgradeBlock) upgradeBlock->UpdateView();
}

void BuildingMarketDialog::CloseToVillage() {
    // The upgrade page is closed here, before the common way back to the village runs.
    if (upgradeBlock) upgradeBlock->Close();
    BuildingScreenDialog::CloseToVillage();
}

void BuildingMarketDialog::Close() { BuildingScreenDialog::Close(); }
