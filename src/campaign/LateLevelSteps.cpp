/*
 * Opens up the village's buildings and builds the find table of the wild surfaces, leaving the
 * detailed work to LevelSetupSteps. The two functions do not depend on each other: one changes the
 * village at once, the other only returns tables, which the caller has to store and hand out.
 */
#include "campaign/LateLevelSteps.h"

#include "campaign/LevelSetupSteps.h"
#include "map/MapManager.h"
#include "map/SectorsStructure.h"
#include "map/WorldManager.h"
#include "units/TrollsManager.h"
#include "units/WalkersManager.h"

namespace LateLevelSteps {

namespace {
constexpr int Row(FindKinds kind) { return static_cast<int>(kind); }
}  // namespace

void SwitchGrownVillage(bool princessOff) {
    Village* village = TheVillage();
    // Without a village the at-home marks are left alone too.
    if (!village) return;
    for (BuildingTypes b : LevelSetupSteps::kSwitchOrder) {
        if (b != BuildingTypes::PRINCESS) village->SwitchBuilding(b, true);
        else if (princessOff) village->SwitchBuilding(b, false);
    }
    LevelSetupSteps::SwitchAtHomeMarkers({BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::SCOUTS}, true);
}

FindTables WildFindTables(bool snowFinds) {
    // When snow finds are not wanted, both snow surfaces are still listed below, each with an
    // empty table.
    const FindTable snow = snowFinds ? FindTable{{Row(FindKinds::Ice), 4}, {Row(FindKinds::IceBerry), 4}} : FindTable{};
    return LevelSetupSteps::MakeFindTables({
        {SurfaceTypes::Field,
         {{Row(FindKinds::SeaBuckthorn), 5}, {Row(FindKinds::Grass), 5}, {Row(FindKinds::Cowberry), 5}, {Row(FindKinds::Flower), 5}}},
        {SurfaceTypes::Forest,
         {{Row(FindKinds::Acorn), 5}, {Row(FindKinds::Wood), 5}, {Row(FindKinds::Blueberry), 5}, {Row(FindKinds::Root), 5}}},
        {SurfaceTypes::Mountains,
         {{Row(FindKinds::Stone), 5}, {Row(FindKinds::IronOre), 5}, {Row(FindKinds::GoldenOre), 5}, {Row(FindKinds::Sapphire), 5}}},
        {SurfaceTypes::River, {{Row(FindKinds::Water), 5}, {Row(FindKinds::Fish), 4}}},
        {SurfaceTypes::Desert, {{Row(FindKinds::Quartz), 4}, {Row(FindKinds::Sand), 5}}},
        {SurfaceTypes::Snow, snow},
        {SurfaceTypes::SnowAfterCataclysm, snow},
    });
}

}  // namespace LateLevelSteps
