/*
 * Applies the set-up steps that levels share to the current village and map. Each step that
 * touches them looks them up anew and returns quietly when they are absent, queuing nothing, so a
 * call made before they exist is lost. Find tables are built as plain data first and handed to the
 * sectors separately.
 */
#include "campaign/LevelSetupSteps.h"

#include "campaign/CampaignWorld.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WorldManager.h"

namespace LevelSetupSteps {

namespace {

using CampaignWorld::TheVillage;

// The grounds that can grow finds; the village and the quest places never do.
constexpr std::array<SurfaceTypes, 8> kFindGrounds = {
    SurfaceTypes::Forest, SurfaceTypes::Field,  SurfaceTypes::Mountains,          SurfaceTypes::River,
    SurfaceTypes::Desert, SurfaceTypes::Snow,   SurfaceTypes::SnowAfterCataclysm, SurfaceTypes::SnowFire};

}  // namespace

void SwitchBuildings(const BuildingSwitches& on) {
    Village* village = TheVillage();
    if (!village) return;
    // Paired with kSwitchOrder by index alone: slot 5 joins on.tree to TREE. Reordering or
    // extending one list without the other would switch the wrong building.
    const std::array<bool, 9> inOrder = {on.farm,  on.barracks, on.finders,  on.market,  on.scouts,
                                         on.tree, on.wall,     on.workshop, on.princess};
    for (size_t i = 0; i < kSwitchOrder.size(); ++i) village->SwitchBuilding(kSwitchOrder[i], inOrder[i]);
}

void SwitchAtHomeMarkers(std::initializer_list<BuildingTypes> houses, bool on) {
    Village* village = TheVillage();
    if (!village) return;
    // Houses not listed keep their marker as it was.
    for (BuildingTypes house : houses) village->GetBuilding(house).SwitchTrollAtHomeMarker(on);
}

FindTables MakeFindTables(std::initializer_list<std::pair<SurfaceTypes, FindTable>> rows) {
    FindTables tables;
    for (SurfaceTypes ground : kFindGrounds) tables[ground];
    // Rows replace rather than merge: of two rows for Forest, the later one wins.
    for (const auto& [ground, table] : rows) tables[ground] = table;
    return tables;
}

void HandOutFinds(const FindTables& tables) {
    if (MapManager::Instance && MapManager::Instance->sectorsStructure)
        MapManager::Instance->sectorsStructure->SetupResources(tables);
}

std::vector<Sector*> FirstRing() {
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return {};
    SectorsStructure& map = *MapManager::Instance->sectorsStructure;
    Sector* village = map.GetCentralSector();
    if (!village) return {};
    return map.GetNeighbours(*village);
}

}  // namespace LevelSetupSteps
