/*
 * Builds a building from its kind: the text keys, the rooms that kind has, and the rules for its
 * upgrades. The village's constructor calls it once for each kind number and takes ownership of
 * the result. A new kind needs a case here as well as a place in the village's `kOrder` and its
 * fixed array of nine.
 */
#include "village/VillageBuildings.h"

#include "village/Building.h"
#include "village/BuildingUpgradeTree.h"
#include "village/BuildingUpgrades.h"

namespace {

// Shared by the four kinds that house Vorlins: a living room for one troll type, and the upgrade
// rules named by the template argument.
template <class Rules>
void House(Building& b, TrollTypes troll) {
    b.livingRoom = std::make_unique<BuildingLivingRoom>(troll);
    b.upgrade = std::make_unique<Rules>();
}

}  // namespace

std::unique_ptr<Building> MakeBuilding(Village& village, BuildingTypes type) {
    // The village passes itself while still in its constructor, with its array only partly filled,
    // so nothing on this path may ask it for another building.
    auto b = std::make_unique<Building>(village, type);
    auto keys = [&](const char* name, const char* description) {
        b->nameLS = name;
        b->descriptionLS = description;
    };
    // Each of the nine kinds has a case that sets `upgrade`; the village reads it without a null
    // check when it validates a save.
    switch (type) {
        case BuildingTypes::FINDERS:
            keys("BUILDING_Finder_n", "BUILDING_Finder_d");
            House<BuildingUpgradeFinders>(*b, TrollTypes::FINDER);
            break;
        case BuildingTypes::BARRACKS:
            keys("BUILDING_Warrior_n", "BUILDING_Warrior_d");
            House<BuildingUpgradeBarracks>(*b, TrollTypes::WARRIOR);
            break;
        case BuildingTypes::SCOUTS:
            keys("BUILDING_Scout_n", "BUILDING_Scout_d");
            House<BuildingUpgradeScouts>(*b, TrollTypes::SCOUT);
            break;
        case BuildingTypes::PRINCESS:
            keys("BUILDING_Princess_n", "BUILDING_Princess_d");
            House<BuildingUpgradePrincess>(*b, TrollTypes::PRINCESS);
            // The one kind with two rooms: this comes on top of the living room made by House.
            b->princessRoom = std::make_unique<BuildingPrincessRoom>();
            break;
        case BuildingTypes::FARM:
            keys("BUILDING_Farm_n", "BUILDING_Farm_d");
            // The farm, workshop and market rooms must exist on return, because the village's
            // constructor takes their records right after making the buildings.
            b->farmRoom = std::make_unique<BuildingFarmRoom>();
            b->upgrade = std::make_unique<BuildingUpgradeFarm>();
            break;
        case BuildingTypes::WORKSHOP:
            keys("BUILDING_Workshop_n", "BUILDING_Workshop_d");
            b->workshopRoom = std::make_unique<BuildingWorkshopRoom>();
            b->upgrade = std::make_unique<BuildingUpgradeWorkshop>();
            break;
        case BuildingTypes::MARKET:
            keys("BUILDING_Market_n", "BUILDING_Market_d");
            b->marketRoom = std::make_unique<BuildingMarketLogic>();
            b->upgrade = std::make_unique<BuildingUpgradeMarket>();
            break;
        case BuildingTypes::TREE:
            keys("BUILDING_Tree_n", "BUILDING_Tree_d");
            // The Tree and the wall have no room, only upgrade rules, so code that walks all
            // buildings can't count on a room pointer being set.
            b->upgrade = std::make_unique<BuildingUpgradeTree>();
            break;
        case BuildingTypes::WALL:
            keys("BUILDING_Wall_n", "BUILDING_Wall_d");
            b->upgrade = std::make_unique<BuildingUpgradeWall>();
            break;
    }
    return b;
}
