#pragma once
// The saved map: one record per sector of the grid that exists. On reading each entry goes to
// the sector at its own x and y, so the order of the entries carries no meaning.
#include <vector>

#include "map/kinds/MapGrid.h"
#include "save/lSector.h"

struct lMapStructure {
    std::vector<lSector> sectors = std::vector<lSector>(kMapSectorCount);

    void Setup(const std::vector<lSector>& sectors_) { sectors = sectors_; }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Array("sectors", "sector", r.sectors);
    }

    bool operator==(const lMapStructure&) const = default;
};
