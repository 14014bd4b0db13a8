#pragma once
// A building's upgrade rules: its highest level, the three finds each step asks for, whether
// the next step is open now, and whether the building's own page works at its level. The state
// of the step in progress is the building's requirement cells (the Tree's: its pearl cells).
#include <array>
#include <span>
#include <vector>

#include "items/kinds/FindKinds.h"
#include "save/lSavedBuilding.h"

class Building;

// The three finds of one step, cell 0 to 2.
using UpgradeStep = std::array<FindKinds, lSavedBuilding::kUpgradeCells>;

class IBuildingUpgrade {
public:
    static constexpr int upgradeCellCount = lSavedBuilding::kUpgradeCells;

    virtual ~IBuildingUpgrade() = default;

    virtual void Initialize(Building* owner) = 0;
    virtual bool IsFunctional() const { return true; }
    // After every level change of the building.
    virtual void ResetAfterUpgrade() {}
    // Three entries: the state of the step in progress, as saved.
    virtual std::vector<int> GetUpgradeState() const;
    virtual void Setup(const lSavedBuilding& record);
    // Whether a saved state could have been written by these rules.
    virtual bool IsValidUpgradeState(const std::vector<int>& state) const;
    virtual bool IsAvNextLevel() const { return true; }

    // `None` beyond the table or the cells.
    FindKinds GetRequirements(int level, int num) const;
    int GetMaxLevel() const { return maxLevel; }
    bool IsMaxLevel() const;

protected:
    // Stores the owner; one step per level, so the table's length is the highest level.
    void InitializeUpgradeArray(Building* owner, std::span<const UpgradeStep> steps);

    Building* building = nullptr;
    int maxLevel = 0;
    std::vector<UpgradeStep> upgradeRequirements;
};
