#pragma once
// Makes one sector of a new map: its ring, its drawn surface and picture.
#include <array>
#include <memory>

#include "engine/object.h"
#include "map/kinds/SectorCoord.h"
#include "map/kinds/SurfaceTypes.h"

class Sector;
class SectorBaseDictionary;

class SectorBuilder : public eng::Component {
public:
    // Weights indexed by surface number, `None` (0) to `Snow` (7).
    using Weights = std::array<int, 8>;

    void Initialize() {}
    // A `None` surface is drawn by the ring.
    std::unique_ptr<Sector> CreateBaseSector(const Sector* parent, SectorCoord coord, SurfaceTypes surface) const;
    // The parent's ring plus 1, or 0 without a parent.
    static int GetRadius(const Sector* parent);
    // One draw per surface from `Desert` to `Snow`; the strictly largest wins, a tie keeps the
    // lower surface, and all draws at 0 give `Mountains`.
    static SurfaceTypes GetRandomSurface(int ring);
    static const Weights& GetProbSurface(int ring);
};
