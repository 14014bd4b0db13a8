#pragma once
// World-space box colliders, the targets of pointer ray casts.
#include <optional>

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
    // How far straight up (world +y) from `world` the box begins: 0 when the point is inside,
    // nullopt when a vertical ray from there never meets it.
    std::optional<float> DistanceUp(Vec3 world) const;
};

}  // namespace eng
