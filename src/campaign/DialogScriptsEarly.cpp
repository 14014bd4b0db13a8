// The commands of levels 2 to 9: the dialogs switch the clock, the book and the buildings on as
// the story speaks of them, show the find a task asks for, and bring the first scorpion.
#include <functional>

#include "campaign/CampaignWorld.h"
#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "campaign/LevelEnemyGenerator.h"
#include "campaign/LevelManager.h"
#include "frame/base/IHud.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WorldManager.h"
#include "units/WalkersManager.h"

namespace {

using CampaignWorld::Map;

// On in the village with its badge; the village screen opens unless the story stays put.
void ShowBuilding(BuildingTypes type, bool openVillage) {
    if (!WorldManager::Instance) return;
    Village& village = WorldManager::Instance->village;
    village.SwitchBuilding(type, true);
    village.GetBuilding(type).SwitchAttention(true);
    if (openVillage) HudLink::OpenVillageScreen();
}

// One step of a find's search: the sectors within `rings` of the village that pass `test`.
struct SearchStep {
    int rings;
    std::function<bool(const Sector&)> test;
};

// The first step with any sector decides, one of its sectors drawn at random; nullptr when none
// has any. Walkers do not matter.
Sector* Search(std::initializer_list<SearchStep> steps) {
    SectorsStructure* map = Map();
    if (!map || !map->GetCentralSector()) return nullptr;
    for (const SearchStep& step : steps) {
        std::vector<Sector*> found;
        for (Sector* s : map->GetNeighbours(*map->GetCentralSector(), step.rings))
            if (step.test(*s)) found.push_back(s);
        if (!found.empty()) return LevelEnemyGenerator::GetRandomSector(found);
    }
    return nullptr;
}

// The map opens; the found sector gets `find`, loses its fog and the map centres on it.
void RevealFind(FindKinds find, std::initializer_list<SearchStep> steps) {
    HudLink::OpenMapScreen();
    Sector* s = Search(steps);
    if (!s) return;
    s->resource.SetFindKind(find);
    DialogPlacement::Uncover(*s, true);
}

bool IsForest(const Sector& s) { return s.surface.surfaceType == SurfaceTypes::Forest; }
bool IsMountains(const Sector& s) { return s.surface.surfaceType == SurfaceTypes::Mountains; }
bool IsKnownAcornForest(const Sector& s) {
    return IsForest(s) && s.resource.findKind == FindKinds::Acorn && !s.walkPlace->IsFog();
}

}  // namespace

void MSLevel2ShowAcorn::Do() {
    RevealFind(FindKinds::Acorn, {{1, IsKnownAcornForest}, {1, IsForest}, {2, IsForest}, {3, IsForest}});
}

void MSLevel3ShowStone::Do() {
    RevealFind(FindKinds::Stone,
               {{1, IsMountains}, {2, IsMountains}, {3, IsMountains}, {4, IsMountains}, {5, IsMountains}});
}

void MSLevel2ShowAttentionOnClock::Do() {
    if (LevelManager::Instance) LevelManager::Instance->SwitchClock(true);
    HudLink::UpdateVisibility();
    HudLink::ShowClockAttention();
}

void MSL4ShowBook::Do() {
    if (LevelManager::Instance) LevelManager::Instance->SwitchBook(true);
    HudLink::SwitchAttentionForBookButton(true);
    HudLink::UpdateVisibility();
}

void MSL3ShowVillage::Do() { ShowBuilding(BuildingTypes::MARKET, true); }
void MSL3ShowWorkShop::Do() { ShowBuilding(BuildingTypes::WORKSHOP, false); }
void MSL7ShowWall::Do() { ShowBuilding(BuildingTypes::WALL, true); }
void MSL9ShowFarm::Do() { ShowBuilding(BuildingTypes::FARM, true); }

// A free second-ring sector away from the village and the Vorlins; with none, no scorpion and
// the dialog simply goes on.
void MSL6ShowScorpion::Do() {
    HudLink::OpenMapScreen();
    SectorsStructure* map = Map();
    WalkersManager* walkers = MapManager::Instance ? MapManager::Instance->walkersManager.get() : nullptr;
    if (!map || !map->GetCentralSector() || !walkers) return;
    std::vector<Sector*> free;
    for (Sector* s : map->GetNeighbours(*map->GetCentralSector(), 2))
        if (s->position.radius == 2 && !s->walkPlace->walker) free.push_back(s);
    Sector* s = LevelEnemyGenerator::GetRandomSector(
        DialogPlacement::GetSectorsWithoutNeigh(free, DialogPlacement::Neighbours::VillageOrVorlin));
    if (!s) return;
    walkers->CreateEnemy(s, EnemyKinds::Scorpion);
    DialogPlacement::Uncover(*s, true);
}
