#pragma once
// The Princess's own building dialog: its header, its upgrade page and her page. Her house opens
// the house dialog; nothing opens this one yet.
#include "village/screens/BuildingScreenDialog.h"

class BuildingInfo;
class BuildingUpgradeBlock;

class BuildingPrincessDialog : public BuildingScreenDialog {
public:
    void Initialize() override;
    void Open(DialogScreen* from) override;
    void Close() override;
    void UpdateView() override;
    void UpdateViewAfterUpgrade() override {}
    void ShowUpgrade();
    void ShowPrincessPage();
    void CloseToVillage() override;

    BuildingInfo* info = nullptr;
    Building* building = nullptr;
    BuildingUpgradeBlock* upgradeBlock = nullptr;
};
