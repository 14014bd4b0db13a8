#pragma once
// Rings of sectors around the village; the village's cell is (radius, radius).
inline constexpr int kMapRadius = 6;
