#pragma once
// The workshop's dialog: its header, the craft page (chest, table, result, recipe-book button)
// from level 1, the upgrade page at level 0.
#include "village/screens/BuildingScreenDialog.h"

class BuildingInfo;
class BuildingUpgradeBlock;
class BuildingWorkshopCraftPage;

class BuildingWorkshopDialog : public BuildingScreenDialog {
public:
    // Header, craft page and upgrade page; the chest and the table start empty on page 1.
    void Initialize() override;
    void Open(DialogScreen* from) override;
    // Any screen change stops a craft in progress.
    void Close() override;
    void UpdateView() override;
    void OpenMainPage() override { ShowCraft(); }
    void ShowCraft();
    void ShowUpgrade();
    void CloseToVillage() override;
    // The book when the level has it; otherwise why not.
    void OpenBookOfRecipes();

    BuildingInfo* info = nullptr;
    Building* building = nullptr;
    BuildingWorkshopCraftPage* craftPage = nullptr;
    BuildingUpgradeBlock* upgradeBlock = nullptr;
};
