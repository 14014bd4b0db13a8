/*
 * Answers cell and neighbour queries over a map it only points to, so Setup comes first and the
 * map must outlive this object. Sector lookups all end in GetSector, which turns a missing map or
 * an outside coordinate into null.
 */
#include "map/SectorsGeometry.h"

#include "map/Sector.h"
#include "map/kinds/SectorNeighbors.h"

void SectorsGeometry::Setup(const SectorMap* map_, int size_, int radius_) {
    map = map_;
    size = size_;
    radius = radius_;
    // GetSector reads `map` and `size`, so both are stored before the count starts.
    sectorsCount = 0;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) sectorsCount += GetSector(x, y) != nullptr;
}

bool SectorsGeometry::IsCoordsInBounds(SectorCoord coord) const {
    return isAvailableCoords(coord.x, coord.y);
}

bool SectorsGeometry::SectorExists(SectorCoord coord) const {
    return IsCoordsInBounds(coord) && GetSector(coord.x, coord.y) != nullptr;
}

Sector* SectorsGeometry::GetSector(int x, int y) const {
    if (!map || !isAvailableCoords(x, y)) return nullptr;
    return map->Get(x, y);
}

std::vector<Sector*> SectorsGeometry::GetNeighbours(const Sector& sector) const {
    std::array<Sector*, 6> buffer{};
    const int n = FillNeighbours(sector, buffer);
    return std::vector<Sector*>(buffer.begin(), buffer.begin() + n);
}

int SectorsGeometry::FillNeighbours(const Sector& sector, std::array<Sector*, 6>& out) const {
    int n = 0;
    // A missing neighbour leaves no gap, so an index in `out` is not a direction. Slots from n on
    // keep what the caller had there.
    for (const SectorCoord c : SectorNeighbors::GetNeigborsCoords(sector.position))
        if (Sector* s = GetSector(c.x, c.y)) out[static_cast<size_t>(n++)] = s;
    return n;
}

Sector* SectorsGeometry::GetNeighbour(const Sector& sector, int direction) const {
    if (direction < 0 || direction >= SectorNeighbors::kDirections) return nullptr;
    // The set of steps is chosen by the sector's own y, so a direction's step must be looked up
    // for each sector.
    const SectorCoord c = SectorNeighbors::GetNewCoord(sector.position,
                                                       SectorNeighbors::GetNeigborsDelta(sector.position.y)[static_cast<size_t>(direction)]);
    return GetSector(c.x, c.y);
}
