#pragma once
// Picks how the interface canvases follow the display's shape: wide displays keep the canvas
// height, all others its width.
#include <vector>

#include "engine/canvas.h"
#include "engine/handle.h"
#include "engine/object.h"

class CanvasAutoScaleProcessor : public eng::Component {
public:
    // The canvases to adjust (set on the scene).
    std::vector<eng::Handle<eng::Canvas>> scalers;

    // From this aspect ratio (width over height) on, the canvases match height.
    static constexpr float kMatchHeightFrom = 1.8f;

    void Initialize() {}
    void Scale();
    // 1 (match height) for an aspect of at least 1.8, else 0 (match width).
    static float MatchFor(float aspect) { return aspect >= kMatchHeightFrom ? 1.f : 0.f; }
};
