#pragma once
// The three requirement cells of a building's upgrade step and the upgrade they lead to. The
// page only shows them and hands dropped finds here, so the whole step runs without a page.
#include <array>
#include <vector>

#include "save/lSavedBuilding.h"
#include "village/UpgradeCell.h"

class Building;
class Find;

class BuildingUpgradeInventory {
public:
    static constexpr int kCells = lSavedBuilding::kUpgradeCells;

    // Empties the cells and fills them for the building's current level.
    void Initialize(Building* owner);
    // Below the maximum each cell asks for the step's find and is free; at the maximum every
    // cell is blocked and asks for nothing. Ends an upgrade still waiting for its refill.
    void SetupUpgradeCells();
    bool IsCellsFull() const;
    // Whether cell `num` takes a find of that kind now; never at the highest level.
    bool IsAvPlaceFind(int num, FindKinds kind) const;
    // Takes the find into cell `num` when it is the required kind and the cell is free: the find
    // is consumed, the cell blocked, and a full step upgrades the building. False (find left
    // where it was) otherwise.
    bool PlaceFind(int num, Find& find);
    // After a find landed: a full step below the maximum upgrades the building.
    void FindHasBeenAdded();
    // The same test, for a page that is shown with its cells already full.
    void CheckUnandedUpdate() { FindHasBeenAdded(); }
    // Refills the cells for the step the upgrade reached; once per upgrade, nothing otherwise.
    void FinishUpgrade();

    // For each cell the find it still waits for; `None` when filled or at the maximum.
    std::vector<int> GetUpgradeState() const;
    // Restores the cells; a record saved after a step's last find but before the refill (all
    // `None` below the maximum) gives the next step's requirements.
    void Setup(const lSavedBuilding& record);
    bool IsNeedToResetFinds(const lSavedBuilding& record) const;

    std::array<UpgradeCell, kCells> cells{};
    // An upgrade happened and the cells still wait for their refill.
    bool isNeedToFinishUpgrade = false;

private:
    bool IsBelowMax() const;
    void UpdateView() const;

    Building* building_ = nullptr;
};
