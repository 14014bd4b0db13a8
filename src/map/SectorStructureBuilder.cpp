/*
 * Generate lays the village at the centre cell and lets a queue of placed sectors grow the hexagon
 * ring by ring, each sector creating its free neighbours, until the sector count for the radius is
 * reached. The finished map leaves the builder whole. The later passes for fog, find tables and
 * start finds take a map as argument and change its sectors, not the builder.
 */
#include "map/SectorStructureBuilder.h"

#include <deque>

#include "engine/engine.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "map/SectorBuilder.h"
#include "map/kinds/SectorNeighbors.h"

namespace {

template <class F>
void ForEachSector(const SectorMap& map, F&& f) {
    for (int x = 0; x < map.size(); ++x)
        for (int y = 0; y < map.size(); ++y)
            if (Sector* s = map.Get(x, y)) f(*s);
}

}  // namespace

SectorMap SectorStructureBuilder::Generate(int r) {
    sectorsCount = 0;
    radius = r;
    sectorsCountMax = GetMaxSectorsCount(r);
    map_ = SectorMap(2 * r + 1);
    GenerateStructure();
    SectorMap out = std::move(map_);
    return out;
}

void SectorStructureBuilder::GenerateStructure() {
    std::deque<Sector*> queue;
    queue.push_back(CreateSector(nullptr, SectorCoord(radius, radius), SurfaceTypes::Village));
    while (!queue.empty()) {
        // This stop gives the hexagon its shape, as the square array has room for more. With r = 1
        // the limit is 7: the centre adds six neighbours, the count meets the limit, and the other
        // two cells of the 3 x 3 array stay null.
        if (sectorsCount >= sectorsCountMax) {
            queue.clear();
            break;
        }
        Sector* parent = queue.front();
        queue.pop_front();
        for (const SectorCoord c : SectorNeighbors::GetNeigborsCoords(parent->position))
            if (map_.InBounds(c.x, c.y) && !map_.Get(c.x, c.y)) queue.push_back(CreateSector(parent, c, SurfaceTypes::None));
    }
}

Sector* SectorStructureBuilder::CreateSector(const Sector* parent, SectorCoord coord, SurfaceTypes surface) {
    ++sectorsCount;
    std::unique_ptr<Sector> sector = gameObject()->GetComponent<SectorBuilder>()->CreateBaseSector(parent, coord, surface);
    // The plain pointer is taken before the move, which leaves `sector` null.
    Sector* raw = sector.get();
    map_.Set(coord.x, coord.y, std::move(sector));
    return raw;
}

void SectorStructureBuilder::SetupStartFog(const SectorMap& map, int startFogRadius) const {
    ForEachSector(map, [&](Sector& s) {
        s.walkPlace->SetState(s.position.radius > startFogRadius ? SectorStates::IsFog : SectorStates::IsKnown);
    });
}

void SectorStructureBuilder::SetupResources(const SectorMap& map, const FindTables& resources) const {
    ForEachSector(map, [&](Sector& s) {
        auto it = resources.find(s.surface.surfaceType);
        if (it != resources.end())
            s.resourceSpawn.SetAvailableResources(it->second);
        else
            s.resourceSpawn.ClearAvResources();
    });
}

void SectorStructureBuilder::GenerateStartResources(const SectorMap& map, int prob) const {
    eng::Random& random = eng::Engine::Current().gameRandom();
    ForEachSector(map, [&](Sector& s) {
        if (s.surface.surfaceType == SurfaceTypes::Village || !s.resource.IsEmtpy()) return;
        // The roll comes after the tests above, so skipped sectors use up no random number. A
        // `prob` of 20 passes on the rolls 0 to 20.
        if (prob >= random.Range(0, 100)) s.resourceSpawn.GenerateFind();
    });
}
