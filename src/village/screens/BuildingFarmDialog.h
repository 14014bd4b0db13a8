#pragma once
// The farm's dialog: its header, the farm page with the three gardens from level 1, the upgrade
// page at level 0. Opening it reads the harvest's news.
#include "village/screens/BuildingScreenDialog.h"

class BuildingFarmPage;
class BuildingInfo;
class BuildingUpgradeBlock;

class BuildingFarmDialog : public BuildingScreenDialog {
public:
    // Header, farm page and upgrade page; the gardens start empty.
    void Initialize() override;
    void Open(DialogScreen* from) override;
    void Close() override;
    void UpdateView() override;
    void UpdateViewAfterUpgrade() override {}
    void OpenMainPage() override { ShowFarm(); }
    void ShowFarm();
    void ShowUpgrade();
    void CloseToVillage() override;

    BuildingInfo* info = nullptr;
    Building* building = nullptr;
    BuildingFarmPage* farmPage = nullptr;
    BuildingUpgradeBlock* upgradeBlock = nullptr;
};
