#pragma once
// Which cells of the 13 x 13 sector grid belong to the map: the hexagon of radius
// `Settings::radius` around the village's cell, in offset coordinates where odd rows (odd y) are
// shifted half a cell to the right. Kept here until the map's own geometry exists.
#include "frame/Settings.h"

// Rings from the village's cell to (x, y); only meaningful for cells of the grid.
constexpr int RingOfCell(int x, int y) {
    // Offset to axial coordinates, then the hex distance to the village's cell.
    auto axialQ = [](int cx, int cy) { return cx - (cy - (cy & 1)) / 2; };
    const int dq = axialQ(x, y) - axialQ(Settings::radius, Settings::radius);
    const int dr = y - Settings::radius;
    auto abs = [](int v) { return v < 0 ? -v : v; };
    return (abs(dq) + abs(dr) + abs(dq + dr)) / 2;
}

constexpr int kMapGridSize = 2 * Settings::radius + 1;

constexpr bool IsMapCell(int x, int y) {
    if (x < 0 || y < 0 || x >= kMapGridSize || y >= kMapGridSize) return false;
    return RingOfCell(x, y) <= Settings::radius;
}

constexpr int CountMapCells() {
    int count = 0;
    for (int x = 0; x < kMapGridSize; ++x)
        for (int y = 0; y < kMapGridSize; ++y)
            if (IsMapCell(x, y)) ++count;
    return count;
}

constexpr int kMapSectorCount = CountMapCells();
static_assert(kMapSectorCount == 127);
