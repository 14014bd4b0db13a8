/*
 * Owns the sectors of a square grid in one flat array. Size and array change together, so the
 * bounds test always matches the storage.
 */
#include "map/SectorMap.h"

#include <stdexcept>
#include <string>

#include "map/Sector.h"

SectorMap::SectorMap() = default;
// The clamped member sizes the array, as it is declared first: -2 gives no cells, 3 gives nine
// empty ones.
SectorMap::SectorMap(int size) : size_(size < 0 ? 0 : size), cells_(static_cast<size_t>(size_ * size_)) {}
// A moved-from array is empty, so it never claims cells it no longer has.
SectorMap::SectorMap(SectorMap&& other) noexcept : size_(other.size_), cells_(std::move(other.cells_)) {
    other.size_ = 0;
    other.cells_.clear();
}
SectorMap& SectorMap::operator=(SectorMap&& other) noexcept {
    if (this != &other) {
        size_ = other.size_;
        cells_ = std::move(other.cells_);
        other.size_ = 0;
        other.cells_.clear();
    }
    return *this;
}
SectorMap::~SectorMap() = default;

void SectorMap::Set(int x, int y, std::unique_ptr<Sector> sector) {
    if (!InBounds(x, y)) throw std::out_of_range("no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // Destroys the sector that was there. With size 7, cell (2, 3) is index 17.
    cells_[static_cast<size_t>(x * size_ + y)] = std::move(sector);
}
