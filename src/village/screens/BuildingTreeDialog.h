#pragma once
// The Tree's dialog: its header and the pearl page, whose three cells each take one pearl.
#include <array>

#include "items/CellOwners.h"
#include "village/screens/BuildingScreenDialog.h"
#include "village/IBuildingUpgradePage.h"

class BuildingInfo;
class BuildingUpgradeAnimation;
class CellControllerTree;

// The pearl cells as the page shows them; a pearl they take goes to the Tree's model.
class BuildingTreePearlCells : public ICellUpgradeOwner {
public:
    void FindHasBeenAdded() override;

    std::array<CellControllerTree*, 3> cells{};
    Building* building = nullptr;
};

class BuildingTreePearlPage : public IBuildingUpgradePage {
public:
    void Initialize(Building* tree);
    void UpdateView() override;
    void Show() { gameObject()->SetActive(true); }
    void Close();

    BuildingTreePearlCells* inventory = nullptr;
    BuildingUpgradeAnimation* upgradeAnimation = nullptr;
    BuildingInfo* info = nullptr;
    Building* building = nullptr;
};

class BuildingTreeDialog : public BuildingScreenDialog {
public:
    void Initialize() override;
    void Open(DialogScreen* from) override;
    void Close() override;
    void UpdateView() override;

    BuildingInfo* info = nullptr;
    Building* building = nullptr;
    BuildingTreePearlPage* description = nullptr;
};
