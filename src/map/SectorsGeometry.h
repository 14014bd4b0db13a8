#pragma once
// The arithmetic queries on one map array: bounds, cells, neighbours.
#include <array>
#include <vector>

#include "map/kinds/SectorCoord.h"
#include "map/SectorMap.h"

class SectorsGeometry {
public:
    const SectorMap* map = nullptr;
    int size = 0;
    int radius = 0;
    // How many cells of the array hold a sector.
    int sectorsCount = 0;

    void Setup(const SectorMap* map_, int size_, int radius_);
    // Both coordinates within the array.
    bool IsCoordsInBounds(SectorCoord coord) const;
    bool SectorExists(SectorCoord coord) const;
    bool isAvailableCoords(int x, int y) const { return IsGridCell(x, y, size); }
    // Nothing outside the array or the hexagon.
    Sector* GetSector(int x, int y) const;
    Sector* GetCentralSector(int r) const { return GetSector(r, r); }
    // The adjacent sectors in direction order, leaving out the rim's missing ones.
    std::vector<Sector*> GetNeighbours(const Sector& sector) const;
    // As GetNeighbours, into a fixed buffer; gives how many were written.
    int FillNeighbours(const Sector& sector, std::array<Sector*, 6>& out) const;
    // Nothing at the rim, or for a direction outside 0 to 5.
    Sector* GetNeighbour(const Sector& sector, int direction) const;
};
