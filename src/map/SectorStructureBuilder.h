#pragma once
// Grows a new map breadth-first from the village, lays the start fog, and hands out the level's
// find tables and start finds.
#include "engine/object.h"
#include "map/kinds/FindTables.h"
#include "map/kinds/SectorCoord.h"
#include "map/SectorMap.h"
#include "map/kinds/SurfaceTypes.h"

class Sector;

class SectorStructureBuilder : public eng::Component {
public:
    int radius = 0;
    int sectorsCountMax = 0;
    int sectorsCount = 0;

    void Initialize() {}
    // A full hexagon of `r` rings around the cell (r, r), every sector known and empty.
    SectorMap Generate(int r);
    static int GetMaxSectorsCount(int r) { return ((6 * r + 6) * r) / 2 + 1; }
    // Fog beyond `startFogRadius` rings, known within; each sector with a view is redrawn.
    void SetupStartFog(const SectorMap& map, int startFogRadius) const;
    // Each sector takes its surface's table, or an empty one.
    void SetupResources(const SectorMap& map, const FindTables& resources) const;
    // Each empty sector but the village gets a find when a roll of 0 to 99 is at most `prob`.
    void GenerateStartResources(const SectorMap& map, int prob) const;

private:
    void GenerateStructure();
    Sector* CreateSector(const Sector* parent, SectorCoord coord, SurfaceTypes surface);

    SectorMap map_;
};
