/*
 * Places an object by projecting the corners of its box through the main camera of its scene.
 * Objects that belong to a canvas are handed to the interface code before a camera is looked up.
 */
#include "engine/screen_rect.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace eng {
namespace {
// Projects all four corners and keeps the extremes, since a rotated object can have any of them
// outermost. The result is the upright rectangle around the turned box.
Rect Bounds(const Camera& cam, const GameObject& o, Vec2 size, Vec2 offset) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            Vec2 p = cam.WorldToScreen(o.TransformPoint({offset.x + sx * size.x, offset.y + sy * size.y, 0}));
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

std::optional<Rect> ScreenRectOf(const GameObject& o) {
    if (CanvasOf(o)) return UiScreenRect(o);
    Camera* cam = Camera::Main(o.scene());
    if (!cam) return std::nullopt;
    if (auto* c = o.GetComponent<BoxCollider2D>()) return Bounds(*cam, o, c->size, c->offset);
    if (auto* s = o.GetComponent<SpriteRenderer>(); s && (s->size().x > 0 || s->size().y > 0))
        return Bounds(*cam, o, s->size(), {0, 0});
    Vec2 p = cam->WorldToScreen(o.position());
    return Rect{p.x, p.y, 0, 0};
}

}  // namespace eng
