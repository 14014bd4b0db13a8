/*
 * Keeps event markers on the map and carries a Vorlin's step onto one through to the event. A turn
 * with room for a marker turns the find of a randomly picked fogged sector into a question. A move
 * starts a delayed check, the processor draws two events and calls back OpenMapEventsDialog, and
 * the chosen one ends in MakeEvent. The isDialog flag is shared by these steps: it is raised
 * before the window is made, lowered by CloseDialog, and a check that falls due in between is
 * dropped.
 */
#include "map/MapEventsManager.h"

#include <algorithm>

#include "frame/base/ICurrentLevel.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "frame/base/PrefabLoader.h"
#include "frame/base/Settings.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/ITroll.h"

namespace {

// Finds the marker never covers: the story's own finds, every quest find and the armour.
bool IsProtectedFind(FindKinds kind) {
    static constexpr FindKinds kKept[] = {FindKinds::Book,     FindKinds::Pearl,  FindKinds::TreeSeed, FindKinds::Crossbow,
                                          FindKinds::Scroll,   FindKinds::Boots,  FindKinds::Armor};
    // The fixed list is tested before the table, so these kinds stay protected even while there is
    // no finds manager or dictionary. A kind without a row counts as unprotected.
    if (std::find(std::begin(kKept), std::end(kKept), kind) != std::end(kKept)) return true;
    const FindsManager* finds = FindsManager::Instance;
    const sFind* row = finds && finds->dictionary ? finds->dictionary->GetSFind(kind) : nullptr;
    return row && row->isQuest;
}

SectorsStructure* Map() { return MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr; }

}  // namespace

void MapEventsManager::Initialize() {
    isloaded = false;
    BecomeInstance();
    // The table comes first because the processor keeps a bare pointer to it; whenever one is
    // remade, the other must be too.
    mapEventsDictionary = std::make_unique<MapEventsDictionary>();
    mapEventsProcessor = std::make_unique<MapEventsProcessor>(*mapEventsDictionary, MapEventTypes::RushOfSteps);
    isDialog = false;
    isloaded = true;
}

void MapEventsManager::ProcessTurn() {
    if (IsMapEventsOnMap()) return;
    const ILevelRules* level = CurrentLevel::Get();
    // Without a current level no marker is laid, just as on a level that forbids events.
    if (!level || !level->IsAvEvents()) return;
    CreateMapEventOnMap();
}

bool MapEventsManager::IsMapEventsOnMap() const {
    const SectorsStructure* map = Map();
    // Without a map this reports room for a marker, which is harmless: GetSectorForEvent then
    // finds no sector.
    if (!map) return false;
    const auto n = std::count_if(map->GetAllSectors().begin(), map->GetAllSectors().end(),
                                 [](const Sector* s) { return s->resource.IsMapEvent(); });
    // Reaching the limit already counts as full: with a limit of 2, one marker lets another be
    // laid and two do not.
    return n >= Settings::maxMapEventsCount;
}

void MapEventsManager::CreateMapEventOnMap() {
    if (Sector* s = GetSectorForEvent()) CreateEvent(*s);
}

Sector* MapEventsManager::GetSectorForEvent() const {
    const SectorsStructure* map = Map();
    if (!map) return nullptr;
    std::vector<Sector*> candidates;
    for (Sector* s : map->GetAllSectors()) {
        const int ring = s->position.radius;
        // Both ring bounds are included, so rings 3, 4 and 5 qualify while 2 and 6 do not.
        if (!s->walkPlace->IsFog() || ring < kMinRing || ring > kMaxRing || IsQuestSector(*s)) continue;
        if (IsProtectedFind(s->resource.findKind)) continue;
        // A marker no Vorlin can reach would hold the only place for one.
        if (s->surface.surfaceType == SurfaceTypes::SnowFire || s->storm.isStorm) continue;
        candidates.push_back(s);
    }
    // An empty list has no valid index to draw. Otherwise the draw relies on Range leaving out its
    // upper bound: 4 candidates give Range(0, 4) and an index from 0 to 3.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(eng::Engine::Current().gameRandom().Range(0, static_cast<int>(candidates.size())))];
}

void MapEventsManager::CreateEvent(Sector& sector) {
    // The marker takes the place of the sector's find, which is why GetSectorForEvent passes over
    // protected finds.
    sector.resource.SetFindKind(FindKinds::Question);
    sector.UpdateView();
}

bool MapEventsManager::IsQuestSector(const Sector& sector) {
    const SurfaceTypes s = sector.surface.surfaceType;
    return s == SurfaceTypes::QuestAcademy || s == SurfaceTypes::QuestCave || s == SurfaceTypes::QuestHole;
}

bool MapEventsManager::IsStillInPlay(const Sector* sector, const ITroll* troll) {
    const SectorsStructure* map = Map();
    if (!sector || !troll || !map || troll->parameters.IsDead()) return false;
    // Coordinates alone are not enough, since a newly generated map has a sector at the same
    // place; the pointers must match too.
    return map->GetSector(sector->position.x, sector->position.y) == sector;
}

void MapEventsManager::CheckMapEvent(Sector& sector, ITroll& troll) {
    // The routine outlives this call, so the sector goes in as a handle that is resolved after the
    // wait.
    StartRoutine("CheckMapEvent", CheckLater(eng::Handle<Sector>(&sector), &troll));
}

eng::Routine MapEventsManager::CheckLater(eng::Handle<Sector> sector, ITroll* troll) {
    co_await eng::Wait(kCheckDelay);
    // A new game, a load or the Vorlin's death in between leaves nothing to check.
    if (!IsStillInPlay(sector.get(), troll) || isDialog) co_return;
    mapEventsProcessor->CheckMapEvent(*sector, *troll);
}

std::vector<MapEventTypes> MapEventsManager::GetAvMapEvents(SurfaceTypes surface, const ILevelRules* level, Sector& sector,
                                                            ITroll& troll) {
    return mapEventsDictionary->GetAvMapEvents(surface, level, sector, troll);
}

void MapEventsManager::OpenMapEventsDialog(MapEventTypes type1, MapEventTypes type2, ITroll& troll, Sector& sector) {
    isDialog = true;
    if (IMapEventWindow* window = GetDialog(parentRootForDialog.get())) {
        window->Initialize(type1, type2, troll, sector);
        window->Show();
        return;
    }
    // Nothing to show: the first card is as good as turned.
    if (MapEvent* e = mapEventsDictionary->GetMapEvent(type1)) e->Prepare();
    // The flag drops before the event runs, so the event does not run with the taps still held
    // back. The second card has no part in this path.
    isDialog = false;
    MakeEvent(type1, &sector, &troll);
}

void MapEventsManager::CloseDialog(eng::GameObject* view) {
    if (view) eng::Destroy(view);
    PrefabLoader::ClearMemory();
    isDialog = false;
}

// Both pointers may be null and the type may have no row; in these cases nothing happens.
void MapEventsManager::MakeEvent(MapEventTypes type, Sector* sector, ITroll* troll) {
    MapEvent* e = mapEventsDictionary->GetMapEvent(type);
    if (!e || !IsStillInPlay(sector, troll)) return;
    sector->UpdateView();
    e->Do(*sector, *troll);
}
