#pragma once
// The wall's dialog: its header and its upgrade page, nothing else.
#include "village/screens/BuildingScreenDialog.h"

class BuildingInfo;
class BuildingUpgradeBlock;

class BuildingWallDialog : public BuildingScreenDialog {
public:
    void Initialize() override;
    // The page's opening check runs before the first-opening description.
    void Open(DialogScreen* from) override;
    void Close() override;
    void UpdateView() override;
    void OnOpen(Building* b) override;
    void ShowUpgrade();
    void CloseToVillage() override;

    BuildingInfo* info = nullptr;
    Building* building = nullptr;
    BuildingUpgradeBlock* upgradeBlock = nullptr;
};
