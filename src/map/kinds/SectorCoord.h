#pragma once
// The place of a sector: its cell in the 13 x 13 array and its ring around the village. The ring
// is set when the map is generated; coordinates made by neighbour arithmetic carry ring 0.
struct SectorCoord {
    int x = 0;
    int y = 0;
    int radius = 0;

    constexpr SectorCoord() = default;
    constexpr SectorCoord(int x_, int y_) : x(x_), y(y_) {}
    constexpr SectorCoord(int x_, int y_, int radius_) : x(x_), y(y_), radius(radius_) {}

    constexpr void SetRadius(int radius_) { radius = radius_; }

    constexpr bool operator==(const SectorCoord&) const = default;
};
