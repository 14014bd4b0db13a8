#pragma once
// Orthographic camera looking along +z. Its object's position is the view's centre; `size` is half
// the visible height in world units.
#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class Camera : public Component {
public:
    float size = 3.63f;
    // Width over height; 0 follows the screen.
    float fixedAspect = 0;
    Color background = Color::Hex(0x1e2a1e);

    float aspect() const;
    // Screen pixels (origin top-left, y down) to the world plane z = 0.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    // Viewport (0..1, origin bottom-left) to the world plane z = 0.
    Vec3 ViewportToWorld(Vec2 viewport) const;
    // World units to screen pixels.
    float PixelsPerUnit() const;

    // The first enabled camera on an active object, or nullptr.
    static Camera* Main(Scene& scene);
};

}  // namespace eng
