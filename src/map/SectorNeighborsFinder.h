#pragma once
// The ring query: every sector within `radius` steps of a sector, in flood order. The flood
// starts from the sector with `radius` steps, appends its neighbours in direction order when not
// yet listed, then floods again from each of them in turn (listed ones included) with one step
// less while steps remain. So ring 1 comes first in direction order, and from three rings on the
// rings mix: the descent through the north-east neighbour lists what it reaches before the east
// neighbour's. Scripts that take the first match rely on this exact order.
//
// Flooding again from a sector with no more steps than a flood from it that has already ended
// adds nothing, so such floods are skipped; each (sector, steps) pair floods at most once, and a
// query costs a few hundred steps instead of growing as 6 to the power of the radius.
#include <vector>

class Sector;
class SectorsGeometry;

class SectorNeighborsFinder {
public:
    // On the map manager's map.
    std::vector<Sector*> GetNeighbors(const Sector& sector, int radius) const;
    std::vector<Sector*> GetNeighbors(const SectorsGeometry& geometry, const Sector& sector, int radius) const;
};
