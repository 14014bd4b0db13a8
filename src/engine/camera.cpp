/*
 * Converts between screen pixels, viewport fractions and world positions for a view centred on the
 * camera's object, and finds the scene's main camera. Both screen conversions scale by
 * PixelsPerUnit, which depends on the screen's height alone. ViewportToWorld takes its extent from
 * size and aspect instead, so a fixed aspect changes it but not the other two.
 */
#include "engine/camera.h"

#include "engine/scene.h"

namespace eng {

float Camera::aspect() const {
    if (fixedAspect > 0) return fixedAspect;
    Vec2 s = gameObject()->scene().screenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::PixelsPerUnit() const {
    Vec2 s = gameObject()->scene().screenSize();
    // A size of 3.6 on a screen 720 pixels high gives 100.
    return size > 0 ? s.y / (2 * size) : 1.0f;
}

Vec3 Camera::ScreenToWorld(Vec2 p) const {
    Vec2 s = gameObject()->scene().screenSize();
    Vec3 c = gameObject()->position();
    float ppu = PixelsPerUnit();
    return {c.x + (p.x - s.x / 2) / ppu, c.y - (p.y - s.y / 2) / ppu, 0};
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
    Vec2 s = gameObject()->scene().screenSize();
    Vec3 c = gameObject()->position();
    float ppu = PixelsPerUnit();
    return {s.x / 2 + (w.x - c.x) * ppu, s.y / 2 - (w.y - c.y) * ppu};
}

Vec3 Camera::ViewportToWorld(Vec2 v) const {
    Vec3 c = gameObject()->position();
    float h = 2 * size, w = h * aspect();
    return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, 0};
}

Camera* Camera::Main(Scene& scene) {
    // Asked for by every frame and every press: the answer holds while the tree keeps its shape.
    static uint64_t sceneId = 0, structure = 0;
    static Camera* last = nullptr;
    // Null is remembered too, so a scene without a camera is not walked again until its structure
    // version changes.
    if (sceneId == scene.id() && structure == scene.structureVersion()) return last;
    Camera* found = nullptr;
    scene.root().Visit([&](GameObject& o) {
        if (found || !o.activeSelf()) return false;
        if (auto* c = o.GetComponent<Camera>(); c && c->enabled()) found = c;
        return found == nullptr;
    });
    sceneId = scene.id();
    structure = scene.structureVersion();
    last = found;
    return found;
}

}  // namespace eng
