#pragma once
// The market's dialog: its header, the market page (open at every level) and the upgrade page.
#include "village/screens/BuildingScreenDialog.h"

class BuildingInfo;
class BuildingMarketPage;
class BuildingUpgradeBlock;

class BuildingMarketDialog : public BuildingScreenDialog {
public:
    // Header, page and upgrade page; the shelf and both pans start empty.
    void Initialize() override;
    void Open(DialogScreen* from) override;
    void Close() override;
    void UpdateView() override;
    void UpdateViewAfterUpgrade() override {}
    void OpenMainPage() override { ShowMarketPage(); }
    void ShowMarketPage();
    void ShowUpgrade();
    void CloseToVillage() override;

    BuildingInfo* info = nullptr;
    Building* building = nullptr;
    BuildingMarketPage* market = nullptr;
    BuildingUpgradeBlock* upgradeBlock = nullptr;
};
