/*
 * Opens and closes the market's dialog and switches it between the market page and the upgrade
 * page. Both switches redraw the header and the two pages first and then leave the visibility to
 * SwitchRoomPage.
 */
#include "village/screens/BuildingMarketDialog.h"

#include "frame/services/SoundManager.h"
#include "village/Building.h"
#include "village/screens/BuildingMarketPage.h"
#include "village/screens/BuildingRoomPages.h"
#include "village/screens/BuildingUpgradeBlock.h"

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
    // Opening the dialog is enough to switch the building's attention off; no trade is needed.
    if (building) building->SwitchAttention(false);
    OnOpen(building);
    if (commonDialogBG) commonDialogBG->Switch(true);
}

void BuildingMarketDialog::ShowMarketPage() {
    UpdateView();
    // The last argument picks the page: false for the market, true for the upgrade.
    SwitchRoomPage(market, upgradeBlock, info, false);
}

void BuildingMarketDialog::ShowUpgrade() {
    UpdateView();
    SwitchRoomPage(market, upgradeBlock, info, true);
}

void BuildingMarketDialog::UpdateView() {
    if (info) info->UpdateView();
    if (market) market->UpdateView();
    if (upgradeBlock) upgradeBlock->UpdateView();
}

void BuildingMarketDialog::CloseToVillage() {
    // The upgrade block is closed while the dialog is still there, before the base class leaves
    // it.
    if (upgradeBlock) upgradeBlock->Close();
    BuildingScreenDialog::CloseToVillage();
}

void BuildingMarketDialog::Close() { BuildingScreenDialog::Close(); }
