#pragma once
// The square array of cells that holds the sectors, indexed [x, y] and stored flat as
// x * size + y. A cell holds a sector or nothing; reads outside the array give nothing.
#include <memory>
#include <vector>

#include "map/kinds/MapGrid.h"

class Sector;

class SectorMap {
public:
    SectorMap();
    explicit SectorMap(int size);
    SectorMap(SectorMap&&) noexcept;
    SectorMap& operator=(SectorMap&&) noexcept;
    ~SectorMap();

    int size() const { return size_; }
    bool InBounds(int x, int y) const { return IsGridCell(x, y, size_); }
    Sector* Get(int x, int y) const { return InBounds(x, y) ? cells_[static_cast<size_t>(x * size_ + y)].get() : nullptr; }
    // Throws for a cell outside the array.
    void Set(int x, int y, std::unique_ptr<Sector> sector);

private:
    int size_ = 0;
    std::vector<std::unique_ptr<Sector>> cells_;
};
