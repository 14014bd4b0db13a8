#include "engine/collider.h"

#include <cmath>

namespace eng {

bool BoxCollider2D::ContainsWorld(Vec3 world) const {
    Vec3 local = gameObject()->InverseTransformPoint(world);
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    return std::fabs(local.x - offset.x) <= hx && std::fabs(local.y - offset.y) <= hy;
}

}  // namespace eng
