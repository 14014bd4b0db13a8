/*
 * Supplies the default upgrade rules: requirements come from a table copied in for the building,
 * while the state of the step in progress is left to the building's upgradeInventory.
 * InitializeUpgradeArray has to run before the rest, as it sets the owner and the table.
 */
#include "village/IBuildingUpgrade.h"

#include "village/Building.h"

std::vector<int> IBuildingUpgrade::GetUpgradeState() const { return building->upgradeInventory.GetUpgradeState(); }

void IBuildingUpgrade::Setup(const lSavedBuilding& record) { building->upgradeInventory.Setup(record); }

bool IBuildingUpgrade::IsValidUpgradeState(const std::vector<int>& state) const {
    if (state.size() != static_cast<size_t>(upgradeCellCount)) return false;
    for (int v : state)
        if (!IsValidFindKind(v)) return false;
    return true;
}

// With four rows, levels 0 to 3 have a step, and level 4, the maximum, gives None.
FindKinds IBuildingUpgrade::GetRequirements(int level, int num) const {
    if (level < 0 || level >= maxLevel || num < 0 || num >= upgradeCellCount) return FindKinds::None;
    return upgradeRequirements[static_cast<size_t>(level)][static_cast<size_t>(num)];
}

bool IBuildingUpgrade::IsMaxLevel() const { return building && building->level >= maxLevel; }

void IBuildingUpgrade::InitializeUpgradeArray(Building* owner, std::span<const UpgradeStep> steps) {
    building = owner;
    upgradeRequirements.assign(steps.begin(), steps.end());
    maxLevel = static_cast<int>(upgradeRequirements.size());
}
