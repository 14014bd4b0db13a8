/*
 * Lists the sectors around one sector by a depth-first flood kept on an explicit stack. Starting a
 * flood lists its unlisted neighbours at once; the main loop then descends into them one by one.
 * One array of marks prevents duplicates, the other skips floods that could add nothing.
 */
#include "map/SectorNeighborsFinder.h"

#include <array>
#include <cstdint>

#include "map/kinds/MapGrid.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsGeometry.h"

namespace {

// One open flood: its steps left, its neighbours, and in `next` the neighbour to descend into when
// the loop comes back to it.
struct Flood {
    const Sector* sector;
    int steps;
    std::array<Sector*, 6> neighbours;
    int count;
    int next;
};

// Per-cell marks of one query: on the game's map a fixed block, on any other a heap one.
template <class T>
class CellMarks {
public:
    explicit CellMarks(int cells) {
        if (cells > kMapCellCount) heap_.assign(static_cast<size_t>(cells), T{});
        // Points into the object's own storage, so a copy would still refer to the original's
        // marks.
        data_ = cells > kMapCellCount ? heap_.data() : local_.data();
    }
    T& operator[](size_t i) { return data_[i]; }

private:
    std::array<T, kMapCellCount> local_{};
    std::vector<T> heap_;
    T* data_;
};

}  // namespace

std::vector<Sector*> SectorNeighborsFinder::GetNeighbors(const Sector& sector, int radius) const {
    return GetNeighbors(MapManager::Instance->sectorsStructure->geometry, sector, radius);
}

std::vector<Sector*> SectorNeighborsFinder::GetNeighbors(const SectorsGeometry& geometry, const Sector& sector,
                                                         int radius) const {
    std::vector<Sector*> out;
    // A radius of 0 or below is answered like 1.
    if (radius <= 1) {
        // One flood step and no more: the neighbours in direction order.
        std::array<Sector*, 6> neighbours{};
        const int n = geometry.FillNeighbours(sector, neighbours);
        out.assign(neighbours.begin(), neighbours.begin() + n);
        return out;
    }
    const int size = geometry.size;
    auto cell = [size](const Sector& s) { return static_cast<size_t>(s.position.x * size + s.position.y); };
    CellMarks<uint8_t> listed(size * size);
    // The most steps of a flood from each sector that has ended.
    CellMarks<int> ended(size * size);
    int sectorsLeft = geometry.sectorsCount - 1;
    // The start is marked but not appended, so it never appears in its own result.
    listed[cell(sector)] = 1;
    out.reserve(static_cast<size_t>(sectorsLeft > 0 ? sectorsLeft : 0));

    std::vector<Flood> stack;
    stack.reserve(static_cast<size_t>(radius < 16 ? radius + 1 : 16));
    auto begin = [&](const Sector& from, int steps) {
        Flood f{&from, steps, {}, 0, 0};
        f.count = geometry.FillNeighbours(from, f.neighbours);
        for (int i = 0; i < f.count; ++i) {
            Sector* n = f.neighbours[static_cast<size_t>(i)];
            if (listed[cell(*n)]) continue;
            listed[cell(*n)] = 1;
            out.push_back(n);
            --sectorsLeft;
        }
        stack.push_back(f);
    };

    begin(sector, radius);
    // Once every sector is listed no flood can add anything.
    while (!stack.empty() && sectorsLeft > 0) {
        Flood& f = stack.back();
        // With radius 3 the start opens floods of 2 steps, and those open floods of 1. These list
        // their neighbours when they begin and go no deeper.
        const int steps = f.steps - 1;
        if (steps > 0 && f.next < f.count) {
            const Sector& n = *f.neighbours[static_cast<size_t>(f.next++)];
            // Starting a flood may move the stack's storage, so `f` must not be used after this
            // call; the loop fetches the top again.
            if (ended[cell(n)] < steps) begin(n, steps);
            continue;
        }
        // Marked only at the end, because an open flood has not yet listed everything it can
        // reach.
        int& e = ended[cell(*f.sector)];
        if (f.steps > e) e = f.steps;
        stack.pop_back();
    }
    return out;
}
