#pragma once
// The map grid: the bounds of the 13 x 13 array, and which of its cells hold a sector: the hexagon of `kMapRadius` rings around
// the village's cell (radius, radius). The rings come from a breadth-first walk over the
// neighbour offsets, so the map and everything that checks a cell share one geometry.
#include <array>
#include <cstdint>

#include "map/kinds/MapRadius.h"
#include "map/kinds/SectorNeighbors.h"

inline constexpr int kMapGridSize = 2 * kMapRadius + 1;
inline constexpr int kMapCellCount = kMapGridSize * kMapGridSize;
inline constexpr int kMapSectorCount = 3 * kMapRadius * (kMapRadius + 1) + 1;

// The cell's place in a flat array: x outer, y inner, the order of every scan of the map.
constexpr int CellIndex(int x, int y) { return x * kMapGridSize + y; }

// The one bounds check of the map's square array (of `size` cells a side): every other check of a
// cell's bounds calls this.
constexpr bool IsGridCell(int x, int y, int size = kMapGridSize) { return x >= 0 && y >= 0 && x < size && y < size; }

namespace map_grid_detail {

constexpr std::array<int8_t, kMapCellCount> BuildRings() {
    std::array<int8_t, kMapCellCount> ring{};
    for (auto& r : ring) r = -1;
    std::array<SectorCoord, kMapCellCount> queue{};
    int head = 0;
    int tail = 0;
    queue[tail++] = SectorCoord(kMapRadius, kMapRadius);
    ring[CellIndex(kMapRadius, kMapRadius)] = 0;
    while (head < tail) {
        const SectorCoord c = queue[head++];
        for (const SectorCoord n : SectorNeighbors::GetNeigborsCoords(c)) {
            if (!IsGridCell(n.x, n.y) || ring[CellIndex(n.x, n.y)] >= 0) continue;
            ring[CellIndex(n.x, n.y)] = static_cast<int8_t>(ring[CellIndex(c.x, c.y)] + 1);
            queue[tail++] = n;
        }
    }
    return ring;
}

inline constexpr std::array<int8_t, kMapCellCount> kRings = BuildRings();

}  // namespace map_grid_detail

// Steps from the village's cell to a cell of the array; -1 outside the array.
constexpr int RingOfCell(int x, int y) { return IsGridCell(x, y) ? map_grid_detail::kRings[CellIndex(x, y)] : -1; }

// The cell lies in the array and within the map's rings.
constexpr bool IsMapCell(int x, int y) {
    const int ring = RingOfCell(x, y);
    return ring >= 0 && ring <= kMapRadius;
}

namespace map_grid_detail {
constexpr int CountMapCells() {
    int count = 0;
    for (int x = 0; x < kMapGridSize; ++x)
        for (int y = 0; y < kMapGridSize; ++y)
            if (IsMapCell(x, y)) ++count;
    return count;
}
}  // namespace map_grid_detail

static_assert(map_grid_detail::CountMapCells() == kMapSectorCount);
