#pragma once
// The interface layer. Objects under a Canvas are laid out in canvas units: the origin is the
// screen's centre, y grows upward, and one unit is one pixel of the reference resolution scaled by
// the canvas scaler (matching the screen's width or height against the reference).
#include <optional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace eng {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    // 0 matches width, 1 matches height; between blends them as a logarithmic mix.
    float match = 1;
    float ScaleFactor() const;
};

// Size of an interface element in canvas units, centred on its position by default.
class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(Vec2 s) : size(s) {}
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    void SetSize(Vec2 s) {
        size = s;
        if (gameObject()) gameObject()->scene().MarkDirty();
    }
};

// The canvas an object is laid out in, if any.
Canvas* CanvasOf(const GameObject& o);
// Screen rectangle (pixels) of an interface object: its RectTransform's size (zero without one)
// at its position, scaled through its parents and by the canvas scaler. nullopt outside a canvas.
std::optional<Rect> UiScreenRect(const GameObject& o);
// The same when the canvas, the element's RectTransform (or null) and the canvas's scale factor
// are already known: hit tests over many elements look these up once.
Rect UiScreenRectIn(const GameObject& o, const Canvas& canvas, const RectTransform* rect, float scaleFactor);
// A canvas-space position to screen pixels and back.
Vec2 CanvasToScreen(const Canvas& canvas, Vec3 canvasPos);
Vec3 ScreenToCanvas(const Canvas& canvas, Vec2 screen);

}  // namespace eng
