#include "engine/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// A box squashed to nothing (an object scaled to 0 while it pops in) covers no point; without
// this the inverse transform would fold the whole plane onto its centre.
bool Flat(const GameObject& o) {
    Vec3 s = o.lossyScale();
    return s.x == 0 || s.y == 0;
}

}  // namespace

bool BoxCollider2D::ContainsWorld(Vec3 world) const {
    if (Flat(*gameObject())) return false;
    Vec3 local = gameObject()->InverseTransformPoint(world);
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    return std::fabs(local.x - offset.x) <= hx && std::fabs(local.y - offset.y) <= hy;
}

std::optional<float> BoxCollider2D::DistanceUp(Vec3 world) const {
    if (Flat(*gameObject())) return std::nullopt;
    // The transform is affine, so the ray stays a line in local space: start + t * dir, where t is
    // the world distance travelled upward. Clip it against the box's two slabs.
    Vec3 start = gameObject()->InverseTransformPoint(world);
    Vec3 dir = gameObject()->InverseTransformPoint(world + Vec3{0, 1, 0}) - start;
    float lo = 0, hi = std::numeric_limits<float>::infinity();
    auto clip = [&](float s, float d, float centre, float half) {
        float a = centre - half - s, b = centre + half - s;  // the slab relative to the start
        if (d == 0) return a <= 0 && 0 <= b;
        float t0 = a / d, t1 = b / d;
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        return lo <= hi;
    };
    if (!clip(start.x, dir.x, offset.x, std::fabs(size.x) / 2)) return std::nullopt;
    if (!clip(start.y, dir.y, offset.y, std::fabs(size.y) / 2)) return std::nullopt;
    return lo;
}

}  // namespace eng
