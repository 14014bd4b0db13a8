/*
 * Maps between canvas units and screen pixels and works out where interface elements land on the
 * screen. Positions go through the canvas object's own transform, then the scale factor, with y
 * flipped about the screen's centre. Nothing is kept between calls: screen size and transforms are
 * read afresh each time.
 */
#include "engine/canvas.h"

#include <cmath>

#include "engine/scene.h"

namespace eng {

float Canvas::ScaleFactor() const {
    Vec2 s = gameObject()->scene().screenSize();
    // A zero size would otherwise reach the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.x <= 0 || s.y <= 0) return 1;
    float lw = std::log2(s.x / referenceResolution.x), lh = std::log2(s.y / referenceResolution.y);
    // Twice the reference width at the reference height gives logs 1 and 0; a match of 0.5 then
    // yields 2^0.5, about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * Clamp01(match));
}

Canvas* CanvasOf(const GameObject& o) { return o.GetComponentInParent<Canvas>(); }

namespace {
Vec2 ToScreen(const Canvas& canvas, Vec3 p, float f) {
    Vec2 s = canvas.gameObject()->scene().screenSize();
    Vec3 local = canvas.gameObject()->InverseTransformPoint(p);
    return {s.x / 2 + local.x * f, s.y / 2 - local.y * f};
}
}  // namespace

Vec2 CanvasToScreen(const Canvas& canvas, Vec3 p) { return ToScreen(canvas, p, canvas.ScaleFactor()); }

Vec3 ScreenToCanvas(const Canvas& canvas, Vec2 screen) {
    Vec2 s = canvas.gameObject()->scene().screenSize();
    float f = canvas.ScaleFactor();
    return canvas.gameObject()->TransformPoint(Vec3{(screen.x - s.x / 2) / f, (s.y / 2 - screen.y) / f, 0});
}

std::optional<Rect> UiScreenRect(const GameObject& o) {
    Canvas* canvas = CanvasOf(o);
    if (!canvas) return std::nullopt;
    return UiScreenRectIn(o, *canvas, o.GetComponent<RectTransform>(), canvas->ScaleFactor());
}

Rect UiScreenRectIn(const GameObject& o, const Canvas& canvas, const RectTransform* rt, float f) {
    Vec2 size{0, 0}, pivot{0.5f, 0.5f};
    if (rt) {
        size = rt->size;
        pivot = rt->pivot;
    }
    Vec3 scale = o.lossyScale(), cscale = canvas.gameObject()->lossyScale();
    // The canvas's own scale is divided out, as ToScreen's inverse transform does for the
    // position. Mirrored elements still get a positive size.
    float w = std::fabs(size.x * scale.x / (cscale.x == 0 ? 1 : cscale.x)) * f;
    float h = std::fabs(size.y * scale.y / (cscale.y == 0 ? 1 : cscale.y)) * f;
    Vec2 c = ToScreen(canvas, o.position(), f);
    // Pivot (0,0) is the bottom-left corner; the screen's y runs downward.
    return Rect{c.x - w * pivot.x, c.y - h * (1 - pivot.y), w, h};
}

}  // namespace eng
