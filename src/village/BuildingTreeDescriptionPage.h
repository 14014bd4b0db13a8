#pragma once
// The Tree's pearl cells and what a pearl does. Each pearl raises the Tree one level, which
// adds to every Vorlin's maximum health and heals the Finder, the Warrior and the Scout. Cell i
// stands for Tree level i + 1. The dialog's page shows the cells and hands pearls here; its
// animation and header are optional hooks.
#include <array>
#include <vector>

#include "engine/handle.h"
#include "save/lSavedBuilding.h"
#include "village/UpgradeCell.h"

class Building;
class Find;
class IBuildingInfoHeader;
class IBuildingUpgradeAnimation;
class IBuildingUpgradePage;

class BuildingTreeDescriptionPage {
public:
    static constexpr int kCells = lSavedBuilding::kUpgradeCells;

    // Keeps the Tree; every cell free.
    void Initialize(Building* tree);
    void Reset();
    // Whether cell `num` takes a find of that kind now: a pearl into a free cell below the top.
    bool IsAvPlaceFind(int num, FindKinds kind) const;
    // Takes a pearl into a free cell: the pearl is consumed, the cell blocked, the Tree grows.
    // False (find left where it was) for any other find or a blocked cell.
    bool PlaceFind(int num, Find& find);
    void FindHasBeenAdded();
    // Cells below `num` blocked, the others free.
    void SetupActiveCells(int num);
    // 1 for a free cell, 0 for a filled one.
    std::vector<int> GetUpgradeState() const;
    void Setup(const lSavedBuilding& record);
    void CheckUpgradeMessage();
    void CureVorlins();

    std::array<UpgradeCell, kCells> cells{};
    // Set by the Tree's dialog.
    eng::Handle<IBuildingUpgradeAnimation> upgradeAnimation;
    eng::Handle<IBuildingInfoHeader> info;
    eng::Handle<IBuildingUpgradePage> view;

private:
    void UpdateView() const;

    Building* building_ = nullptr;
};
