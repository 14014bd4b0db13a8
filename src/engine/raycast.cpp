#include "engine/raycast.h"

#include <algorithm>
#include <optional>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/ui.h"

namespace eng {
namespace {

bool InMask(const GameObject& o, uint32_t mask) {
    int layer = o.layer();
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Calls `f` for every live collider in depth-first order, skipping inactive subtrees.
template <class F>
void ForEachCollider(Scene& scene, uint32_t mask, F&& f) {
    scene.root().Visit([&](GameObject& o) {
        if (!o.activeSelf() || o.IsDestroyQueued()) return false;
        if (InMask(o, mask))
            for (auto* c : o.GetComponents<BoxCollider2D>())
                if (c->enabled()) f(*c);
        return true;
    });
}

struct Hit {
    GameObject* object;
    float z;
    size_t order;  // depth-first index
    float distance = 0;
};

// Front to back: smaller z first, then later in hierarchy order.
bool InFront(const Hit& a, const Hit& b) { return a.z != b.z ? a.z < b.z : a.order > b.order; }

std::vector<Hit> Hits(Scene& scene, Vec3 point, uint32_t mask) {
    std::vector<Hit> hits;
    size_t order = 0;
    ForEachCollider(scene, mask, [&](BoxCollider2D& c) {
        ++order;
        GameObject* o = c.gameObject();
        if (!hits.empty() && hits.back().object == o) return;  // a second box on the same object
        if (c.ContainsWorld(point)) hits.push_back({o, o->position().z, order});
    });
    return hits;
}

bool TakesPresses(const GameObject& o) {
    if (auto* b = o.GetComponent<Button>(); b && b->interactable && b->IsActiveAndEnabled()) return true;
    for (auto* e : o.GetComponents<UiElement>())
        if (e->raycastTarget && e->IsActiveAndEnabled()) return true;
    return false;
}

bool HasMask(const GameObject& o) {
    auto* m = o.GetComponent<Mask>();
    return m && m->enabled();
}

}  // namespace

GameObject* Raycast(Scene& scene, Vec3 worldPoint, uint32_t layerMask) {
    auto hits = Hits(scene, worldPoint, layerMask);
    if (hits.empty()) return nullptr;
    return std::min_element(hits.begin(), hits.end(), InFront)->object;
}

std::vector<GameObject*> RaycastAll(Scene& scene, Vec3 worldPoint, uint32_t layerMask) {
    auto hits = Hits(scene, worldPoint, layerMask);
    std::stable_sort(hits.begin(), hits.end(), InFront);
    std::vector<GameObject*> out;
    for (auto& h : hits) out.push_back(h.object);
    return out;
}

GameObject* RaycastUp(Scene& scene, Vec3 worldPoint, uint32_t layerMask) {
    std::optional<Hit> best;
    size_t order = 0;
    ForEachCollider(scene, layerMask, [&](BoxCollider2D& c) {
        ++order;
        auto d = c.DistanceUp(worldPoint);
        if (!d) return;
        Hit h{c.gameObject(), c.gameObject()->position().z, order, *d};
        if (!best || h.distance < best->distance || (h.distance == best->distance && InFront(h, *best))) best = h;
    });
    return best ? best->object : nullptr;
}

GameObject* RaycastUi(Scene& scene, Vec2 screen) {
    GameObject* top = nullptr;
    scene.root().Visit([&](GameObject& o) {
        if (!o.activeSelf() || o.IsDestroyQueued()) return false;
        bool masked = HasMask(o), takes = TakesPresses(o);
        if (!masked && !takes) return true;
        Canvas* canvas = CanvasOf(o);
        if (!canvas || !canvas->enabled()) return true;
        auto rect = UiScreenRect(o);
        bool inside = rect && rect->Contains(screen);
        // A mask clips its children to its rectangle: outside it, nothing below can be hit.
        if (masked && !inside) return false;
        if (inside && takes) top = &o;
        return true;
    });
    return top;
}

GameObject* PointerTargetAt(Scene& scene, Vec2 screen) {
    if (GameObject* ui = RaycastUi(scene, screen)) return ui;
    Camera* camera = Camera::Main(scene);
    return camera ? Raycast(scene, camera->ScreenToWorld(screen)) : nullptr;
}

}  // namespace eng
