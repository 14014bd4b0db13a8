/*
 * Turns a parent, a cell and an optional surface into a sector. The parent fixes the ring, the
 * ring picks the weight table, and the drawn surface picks the base record, which is then
 * completed and given to the sector's constructor. Surface and picture both come from the game's
 * random source, surface first.
 */
#include "map/SectorBuilder.h"

#include "engine/engine.h"
#include "map/Sector.h"
#include "map/SectorBaseDictionary.h"

namespace {

// Ring 5 holds forests, mountains and rivers; the outer ring is snow; the rest is mixed.
constexpr SectorBuilder::Weights kRing5 = {0, 0, 10, 20, 10, 0, 0, 0};
constexpr SectorBuilder::Weights kRing6 = {0, 0, 0, 0, 0, 0, 0, 100};
constexpr SectorBuilder::Weights kInner = {0, 15, 20, 13, 20, 20, 0, 0};

}  // namespace

std::unique_ptr<Sector> SectorBuilder::CreateBaseSector(const Sector* parent, SectorCoord coord,
                                                        SurfaceTypes surface) const {
    const int ring = GetRadius(parent);
    // Settled before the lookup below, because `None` has no base record and would throw.
    if (surface == SurfaceTypes::None) surface = GetRandomSurface(ring);
    lSector record = gameObject()->GetComponent<SectorBaseDictionary>()->GetLoadedSector(surface);
    record.x = coord.x;
    record.y = coord.y;
    record.radius = ring;
    record.imageNum = eng::Engine::Current().gameRandom().Range(0, 3);
    return std::make_unique<Sector>(record);
}

int SectorBuilder::GetRadius(const Sector* parent) { return parent ? parent->position.radius + 1 : 0; }

SurfaceTypes SectorBuilder::GetRandomSurface(int ring) {
    const Weights& weights = GetProbSurface(ring);
    eng::Random& random = eng::Engine::Current().gameRandom();
    int best = 0;
    SurfaceTypes result = SurfaceTypes::Mountains;
    for (int i = static_cast<int>(SurfaceTypes::Desert); i <= static_cast<int>(SurfaceTypes::Snow); ++i) {
        const int draw = random.Range(0, weights[static_cast<size_t>(i)]);
        // A weight is an exclusive upper bound, not a share. In ring 5, weight 20 draws 0 to 19
        // and weight 10 draws 0 to 9, so any draw of 10 or more wins outright.
        if (draw > best) {
            best = draw;
            result = static_cast<SurfaceTypes>(i);
        }
    }
    return result;
}

const SectorBuilder::Weights& SectorBuilder::GetProbSurface(int ring) {
    if (ring == 5) return kRing5;
    if (ring == 6) return kRing6;
    return kInner;
}
