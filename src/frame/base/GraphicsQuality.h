#pragma once
// What the first screen's three picture qualities change. The choice holds for the whole run.
#include <array>

struct GraphicsQuality {
    // Pictures are rasterised at this share of the size they are drawn at: softer but cheaper in
    // rasterising time and texture memory.
    float pictureSharpness;
};

// Best (0), balanced (1), fastest (2).
inline constexpr std::array<GraphicsQuality, 3> kGraphicsQualities = {{{1.0f}, {0.8f}, {0.6f}}};

// The row of a quality level; a number out of range is the best quality.
constexpr const GraphicsQuality& GraphicsQualityOf(int level) {
    return kGraphicsQualities[level >= 0 && level < static_cast<int>(kGraphicsQualities.size()) ? level : 0];
}
