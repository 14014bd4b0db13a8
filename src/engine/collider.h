#pragma once
// World-space box colliders, the targets of pointer ray casts.
#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 s, Vec2 o = {0, 0}) : size(s), offset(o) {}
    Vec2 size{1, 1};  // world units at scale 1
    Vec2 offset{0, 0};
    // Whether the world point lies inside the box (scale and rotation of the object included).
    bool ContainsWorld(Vec3 world) const;
};

}  // namespace eng
