/*
 * Places enemies and dens on a ring at a given distance from the map's centre. Both take the same
 * path: the surfaces listed for the enemy kind, the free sectors of the ring with such a surface,
 * a random pick, and creation by the walkers manager. When no sector can be picked, the placement
 * ends silently and the caller gets no sign of it.
 */
#include "campaign/LevelEnemyGenerator.h"

#include "campaign/CampaignWorld.h"
#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

namespace {

using CampaignWorld::Map;
using CampaignWorld::Walkers;

// Used by both passes of GetSectors, so even the fallback does not offer snow fire or an occupied
// sector.
bool IsFreeOnRing(const Sector& s, int radius) {
    return s.position.radius == radius && s.surface.surfaceType != SurfaceTypes::SnowFire && !s.walkPlace->walker;
}

}  // namespace

std::vector<SurfaceTypes> LevelEnemyGenerator::GetSurfaces(EnemyKinds kind) {
    WalkersManager* walkers = Walkers();
    if (!walkers) return {};
    try {
        return walkers->GetEnemyManager()->GetSEnemy(kind).surfaces;
    } catch (const std::out_of_range&) {
        // An empty list matches no surface, so an unknown kind falls through to the any-surface
        // pass of GetSectors.
        return {};
    }
}

std::vector<Sector*> LevelEnemyGenerator::GetSectors(int radius, const std::vector<SurfaceTypes>& surfaces) {
    SectorsStructure* map = Map();
    if (!map || !map->GetCentralSector()) return {};
    const std::vector<Sector*> all = map->GetNeighbours(*map->GetCentralSector(), 6);
    std::vector<Sector*> candidates;
    for (Sector* s : all)
        if (IsFreeOnRing(*s, radius) &&
            std::find(surfaces.begin(), surfaces.end(), s->surface.surfaceType) != surfaces.end())
            candidates.push_back(s);
    // The surface is a preference, the ring a requirement. If a ring has three free sectors and
    // one is a wanted forest, only that one is returned; if none is, all three are.
    if (!candidates.empty()) return candidates;
    eng::Log::Debug("Not required surface on map");
    for (Sector* s : all)
        if (IsFreeOnRing(*s, radius)) candidates.push_back(s);
    return candidates;
}

Sector* LevelEnemyGenerator::GetRandomSector(const std::vector<Sector*>& sectors) {
    if (sectors.empty()) return nullptr;
    // The upper bound is exclusive: three sectors give an index from 0 to 2.
    return sectors[eng::Engine::Current().gameRandom().Range(0, static_cast<int>(sectors.size()))];
}

int LevelEnemyGenerator::GetDensCount(EnemyKinds kind) {
    WalkersManager* walkers = Walkers();
    if (!walkers) return 0;
    const auto& dens = walkers->GetEnemyManager()->GetDens();
    return static_cast<int>(
        std::count_if(dens.begin(), dens.end(), [kind](const auto& den) { return den->properties.enemyKind == kind; }));
}

void LevelEnemyGenerator::SetupEnemy(EnemyKinds kind, int radius, FindKinds resource) {
    Sector* sector = GetRandomSector(GetSectors(radius, GetSurfaces(kind)));
    WalkersManager* walkers = Walkers();
    if (!sector || !walkers) return;
    walkers->CreateEnemy(sector, kind);
    if (resource != FindKinds::None) sector->resource.SetFindKind(resource);
    sector->UpdateView();
}

void LevelEnemyGenerator::SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap, FindKinds find) {
    // Dens of this kind are counted over the whole map, not just on the requested ring.
    if (isOnlyOneOnMap && GetDensCount(kind) > 0) return;
    CreateDen(kind, radius, find);
}

void LevelEnemyGenerator::CreateDen(EnemyKinds kind, int radius, FindKinds find) {
    Sector* sector = GetRandomSector(GetSectors(radius, GetSurfaces(kind)));
    WalkersManager* walkers = Walkers();
    if (!sector || !walkers) return;
    walkers->CreateDen(sector, kind);
    // With no find asked for, the sector's own find is left as it is.
    if (find == FindKinds::None) return;
    sector->resource.SetFindKind(find);
    sector->UpdateView();
}
