/*
 * Chooses sectors for story creatures in stages: GetFreeSectors gathers candidates,
 * GetSectorsWithoutNeigh drops those that IsNear rules out, and GetFreeSector draws one of the
 * rest at random. Without a map the lists come back empty and the searches find nothing, so
 * callers must handle a null sector.
 */
#include "campaign/DialogPlacement.h"

#include "campaign/CampaignWorld.h"
#include <algorithm>

#include "campaign/LevelEnemyGenerator.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/IMapWalker.h"
#include "units/actions/ActionWorld.h"

namespace DialogPlacement {

namespace {

using CampaignWorld::Map;

}  // namespace

// The village never takes a creature: its walk place is always empty, so it would pass every
// free test.
bool IsFree(const Sector& s) { return s.surface.surfaceType != SurfaceTypes::Village && !s.walkPlace->walker; }

std::vector<Sector*> GetFreeSectors(const std::function<bool(const Sector&)>& preferred) {
    SectorsStructure* map = Map();
    if (!map) return {};
    std::vector<Sector*> out;
    for (Sector* s : map->GetAllSectors())
        if (IsFree(*s) && preferred(*s)) out.push_back(s);
    // The second pass runs only when no preferred sector is free; one preferred match is enough to
    // leave out the rest of the map.
    if (!out.empty()) return out;
    for (Sector* s : map->GetAllSectors())
        if (IsFree(*s)) out.push_back(s);
    return out;
}

bool IsNear(const Sector& sector, Neighbours test) {
    SectorsStructure* map = Map();
    if (!map) return false;
    for (Sector* n : map->GetNeighbours(sector, 1)) {
        const bool village = test == Neighbours::VillageOrVorlin || test == Neighbours::VillageOrAnyWalker;
        if (village && n->surface.surfaceType == SurfaceTypes::Village) return true;
        const IMapWalker* w = n->walkPlace->walker.get();
        if (!w) continue;
        // The two tests that name a Vorlin get past the first two conditions and count only
        // walkers of type Troll, so an enemy next door does not rule a sector out for them.
        if (test == Neighbours::AnyWalker || test == Neighbours::VillageOrAnyWalker || w->walkerType == WalkerTypes::Troll)
            return true;
    }
    return false;
}

std::vector<Sector*> GetSectorsWithoutNeigh(const std::vector<Sector*>& sectors, Neighbours test) {
    std::vector<Sector*> out;
    std::copy_if(sectors.begin(), sectors.end(), std::back_inserter(out), [test](Sector* s) { return !IsNear(*s, test); });
    return out;
}

// The fallback to the whole map comes before the neighbour test. If three preferred sectors are
// free but all stand too near, the result is nullptr, even when a sector elsewhere would pass.
Sector* GetFreeSector(const std::function<bool(const Sector&)>& preferred, Neighbours test) {
    return LevelEnemyGenerator::GetRandomSector(GetSectorsWithoutNeigh(GetFreeSectors(preferred), test));
}

// The list is moved into the returned function, which can therefore outlive the caller's vector.
// An empty list matches no sector, which makes GetFreeSectors take any free one.
std::function<bool(const Sector&)> OnRings(std::vector<int> rings) {
    return [rings = std::move(rings)](const Sector& s) {
        return std::find(rings.begin(), rings.end(), s.position.radius) != rings.end();
    };
}

Sector* GetSectorWithWalker(WalkerTypes walkerType) {
    SectorsStructure* map = Map();
    if (!map) return nullptr;
    for (Sector* s : map->GetAllSectors())
        if (const IMapWalker* w = s->walkPlace->walker.get(); w && w->walkerType == walkerType) return s;
    return nullptr;
}

// The fog goes first, so that the redraw already sees the cleared place.
void Uncover(Sector& sector, bool centre) {
    sector.walkPlace->ClearFog();
    sector.UpdateView();
    if (centre) ActionWorld::CenterMap(sector);
}

}  // namespace DialogPlacement
