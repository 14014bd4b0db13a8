/*
 * Ties the Tree's pearl cells to its level: at level 2, cells 0 and 1 are blocked and cell 2 is
 * free.
 */
#include "village/BuildingUpgradeTree.h"

#include "village/Building.h"
#include "village/BuildingUpgradeTable.h"

void BuildingUpgradeTree::Initialize(Building* owner) {
    InitializeUpgradeArray(owner, upgrade_table::kTree);
    upgradeBlock.Initialize(owner);
}

void BuildingUpgradeTree::ResetAfterUpgrade() { upgradeBlock.SetupActiveCells(building->level); }

// The entries are flags here, not find kinds, so the base class's test by kind does not fit.
bool BuildingUpgradeTree::IsValidUpgradeState(const std::vector<int>& state) const {
    if (state.size() != static_cast<size_t>(upgradeCellCount)) return false;
    for (int v : state)
        if (v != 0 && v != 1) return false;
    return true;
}
