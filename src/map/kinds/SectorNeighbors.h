#pragma once
// Neighbour arithmetic on the offset grid. Odd rows (odd y) are shifted half a cell to the right
// of even rows, so the six offsets depend on the row's parity. Directions run clockwise from the
// upper right: 0 north-east, 1 east, 2 south-east, 3 south-west, 4 west, 5 north-west.
#include <array>

#include "map/kinds/SectorCoord.h"

struct SectorDelta {
    int dx = 0;
    int dy = 0;
};

class SectorNeighbors {
public:
    SectorNeighbors() = delete;

    static constexpr int kDirections = 6;
    using Deltas = std::array<SectorDelta, kDirections>;

    static constexpr Deltas neighborEven = {{{0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    static constexpr Deltas neighborOdd = {{{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}}};

    static constexpr const Deltas& GetNeigborsDelta(int y) { return (y & 1) != 0 ? neighborOdd : neighborEven; }

    // The six neighbour cells in direction order, ring 0; they may lie outside the array.
    static constexpr std::array<SectorCoord, kDirections> GetNeigborsCoords(SectorCoord coords) {
        std::array<SectorCoord, kDirections> out{};
        const Deltas& deltas = GetNeigborsDelta(coords.y);
        for (int d = 0; d < kDirections; ++d) out[d] = GetNewCoord(coords, deltas[d]);
        return out;
    }

    static constexpr std::array<SectorCoord, kDirections> GetNeigborsCoords(int x, int y, int radius) {
        return GetNeigborsCoords(SectorCoord(x, y, radius));
    }

    static constexpr SectorCoord GetNewCoord(SectorCoord coords, SectorDelta delta) {
        return SectorCoord(coords.x + delta.dx, coords.y + delta.dy, 0);
    }
};
