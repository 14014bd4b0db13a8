/*
 * Gives each building its table of steps and makes some of them wait for the Tree. The shared
 * rules in the base class then work from the stored table, so changing the number of rows also
 * changes the building's highest level.
 */
#include "village/BuildingUpgrades.h"

#include "village/Building.h"
#include "village/BuildingUpgradeTable.h"
#include "village/Village.h"

// The switch looks at the level the building has now, not the one it would reach. A wall at level
// 3 with the Tree at 1 gets false, and true once the Tree is at 2. The top level also falls to the
// default, so a caller must ask IsMaxLevel separately.
bool BuildingUpgradeTreeGated::IsAvNextLevel() const {
    const int tree = building->village->GetBuilding(BuildingTypes::TREE).level;
    switch (building->level) {
        case 2: return tree >= 1;
        case 3: return tree >= 2;
        default: return true;
    }
}

void BuildingUpgradeFinders::Initialize(Building* owner) { InitializeUpgradeArray(owner, upgrade_table::kFinders); }
void BuildingUpgradeBarracks::Initialize(Building* owner) { InitializeUpgradeArray(owner, upgrade_table::kBarracks); }
void BuildingUpgradeScouts::Initialize(Building* owner) { InitializeUpgradeArray(owner, upgrade_table::kScouts); }
void BuildingUpgradeWall::Initialize(Building* owner) { InitializeUpgradeArray(owner, upgrade_table::kWall); }
void BuildingUpgradePrincess::Initialize(Building* owner) { InitializeUpgradeArray(owner, upgrade_table::kPrincess); }
void BuildingUpgradeFarm::Initialize(Building* owner) { InitializeUpgradeArray(owner, upgrade_table::kFarm); }
void BuildingUpgradeWorkshop::Initialize(Building* owner) { InitializeUpgradeArray(owner, upgrade_table::kWorkshop); }
void BuildingUpgradeMarket::Initialize(Building* owner) { InitializeUpgradeArray(owner, upgrade_table::kMarket); }

bool BuildingUpgradeFarm::IsFunctional() const { return building->level > 0; }
bool BuildingUpgradeWorkshop::IsFunctional() const { return building->level > 0; }
