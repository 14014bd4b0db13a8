// Levels 2 to 4: the first find, the workshop and the first wood. Their features arrive through
// their dialogs; the set-ups only hand out finds, and level 4 lays two logs after its dialog.
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WorldManager.h"

namespace {

// Find tables hold their rows as plain ints, so every kind passes through this one cast.
constexpr int Row(FindKinds kind) { return static_cast<int>(kind); }

// Levels 3 and 4 differ only in the mountains' iron ore.
FindTables VillageFinds(bool ironOre) {
    FindTable mountains = {{Row(FindKinds::Stone), 5}};
    if (ironOre) mountains.push_back({Row(FindKinds::IronOre), 5});
    return LevelSetupSteps::MakeFindTables({
        {SurfaceTypes::Forest, {{Row(FindKinds::Wood), 5}, {Row(FindKinds::Acorn), 5}}},
        {SurfaceTypes::Field, {{Row(FindKinds::SeaBuckthorn), 5}, {Row(FindKinds::Grass), 5}}},
        {SurfaceTypes::Mountains, mountains},
        {SurfaceTypes::River, {{Row(FindKinds::Water), 5}}},
    });
}

}  // namespace

void Level2Setup::SetupMapFinds() {
    resources = LevelSetupSteps::MakeFindTables({{SurfaceTypes::Forest, {{Row(FindKinds::Acorn), 5}}}});
    LevelSetupSteps::HandOutFinds(resources);
}

void Level3Setup::SetupMapFinds() {
    resources = VillageFinds(false);
    LevelSetupSteps::HandOutFinds(resources);
}

void Level4Setup::SetupMapFinds() {
    resources = VillageFinds(true);
    LevelSetupSteps::HandOutFinds(resources);
}

void Level4Setup::SetupMapEvents() { avMapEvents = std::vector<MapEventTypes>{MapEventTypes::Map}; }

// Lays wood on up to two forest sectors within two rings of the village, taken in the order the
// map lists them. With no map or no central sector nothing is laid.
void Level4Setup::SetupEnemiesAfterDialog() {
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return;
    SectorsStructure& map = *MapManager::Instance->sectorsStructure;
    Sector* village = map.GetCentralSector();
    if (!village) return;
    // Counts logs laid, not sectors looked at: if one empty forest sector is in reach, one log is
    // laid and the loop simply runs out.
    int laid = 0;
    for (Sector* s : map.GetNeighbours(*village, 2)) {
        if (laid == 2) break;
        // A sector that already bears a find is passed over, so what SetupMapFinds handed out is
        // not overwritten.
        if (s->surface.surfaceType != SurfaceTypes::Forest || !s->resource.IsEmtpy()) continue;
        s->resource.SetFindKind(FindKinds::Wood);
        s->UpdateView();
        ++laid;
    }
}

void Level2Target::CheckTarget(LevelTargetActions action) {
    // The flag is raised and not lowered here, so one taken resource settles the level for good.
    if (action == LevelTargetActions::TakeRes) isReached = true;
}

void Level3Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::BuildingCompleted || !WorldManager::Instance) return;
    // Any completed building leads here, but the level is reached once the workshop itself stands
    // at level 1 or higher.
    if (WorldManager::Instance->village.GetBuilding(BuildingTypes::WORKSHOP).GetLevel() > 0) isReached = true;
}

void Level4Target::CheckTarget(LevelTargetActions action) {
    if (action == LevelTargetActions::ChopLogs) isReached = true;
}
