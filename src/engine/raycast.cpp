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

// The objects an interface hit test looks at (those with a mask, a button or an element), in
// depth-first order with their canvas and parts, kept while the tree keeps its shape.
struct UiCandidate {
    GameObject* object;
    const Canvas* canvas;  // the nearest, this object's own included
    const RectTransform* rect;
    const Mask* mask;      // the first, as a mask is looked up
    const Button* button;  // the first
    std::vector<const UiElement*> elements;
    size_t subtreeEnd;     // the index past the candidates below this object
    // The screen rectangle last worked out, and what it was worked out from: nothing moved
    // (the scene's transform version), the canvas's scale and the element's own size and pivot.
    Rect screenRect{};
    uint64_t transforms = ~0ull;
    float factor = 0;
    Vec2 size{}, pivot{};
};

struct UiCandidates {
    uint64_t scene = 0, structure = ~0ull;
    std::vector<UiCandidate> list;
    std::vector<std::pair<const Canvas*, float>> factors;  // each canvas's scale, per query
};

void Collect(GameObject& o, const Canvas* canvas, std::vector<UiCandidate>& out) {
    if (!o.activeSelf() || o.IsDestroyQueued()) return;
    if (auto* own = o.GetComponent<Canvas>()) canvas = own;
    const auto* mask = o.GetComponent<Mask>();
    const auto* button = o.GetComponent<Button>();
    auto elements = o.GetComponents<UiElement>();
    const bool candidate = mask || button || !elements.empty();
    const size_t at = out.size();
    if (candidate)
        out.push_back({&o, canvas, o.GetComponent<RectTransform>(), mask, button,
                       std::vector<const UiElement*>(elements.begin(), elements.end()), 0, {}, ~0ull, 0, {}, {}});
    for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), canvas, out);
    if (candidate) out[at].subtreeEnd = out.size();
}

UiCandidates& Candidates(Scene& scene) {
    static UiCandidates cache;
    if (cache.scene != scene.id() || cache.structure != scene.structureVersion()) {
        cache.list.clear();
        Collect(scene.root(), nullptr, cache.list);
        cache.scene = scene.id();
        cache.structure = scene.structureVersion();
    }
    return cache;
}

// Everything collected is on an active branch; a switch of a component's enabled flag collects
// anew, so the flags read here are the whole test.
bool TakesPresses(const UiCandidate& c) {
    if (c.button && c.button->interactable && c.button->enabled()) return true;
    for (const UiElement* e : c.elements)
        if (e->raycastTarget && e->enabled()) return true;
    return false;
}

const Rect& ScreenRectOf(UiCandidate& c, float factor, uint64_t transforms) {
    Vec2 size = c.rect ? c.rect->size : Vec2{0, 0}, pivot = c.rect ? c.rect->pivot : Vec2{0.5f, 0.5f};
    if (c.transforms != transforms || c.factor != factor || !(c.size == size) || !(c.pivot == pivot)) {
        c.screenRect = UiScreenRectIn(*c.object, *c.canvas, c.rect, factor);
        c.transforms = transforms;
        c.factor = factor;
        c.size = size;
        c.pivot = pivot;
    }
    return c.screenRect;
}

float FactorOf(UiCandidates& cache, const Canvas& canvas) {
    for (auto& [c, f] : cache.factors)
        if (c == &canvas) return f;
    float f = canvas.ScaleFactor();
    cache.factors.emplace_back(&canvas, f);
    return f;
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
    UiCandidates& cache = Candidates(scene);
    cache.factors.clear();
    GameObject* top = nullptr;
    auto& list = cache.list;
    const uint64_t transforms = scene.transformVersion();
    for (size_t i = 0; i < list.size();) {
        UiCandidate& c = list[i];
        const bool masked = c.mask && c.mask->enabled(), takes = TakesPresses(c);
        if ((!masked && !takes) || !c.canvas || !c.canvas->enabled()) {
            ++i;
            continue;
        }
        const bool inside = ScreenRectOf(c, FactorOf(cache, *c.canvas), transforms).Contains(screen);
        // A mask clips its children to its rectangle: outside it, nothing below can be hit.
        if (masked && !inside) {
            i = c.subtreeEnd;
            continue;
        }
        if (inside && takes) top = c.object;
        ++i;
    }
    return top;
}

GameObject* PointerTargetAt(Scene& scene, Vec2 screen) {
    if (GameObject* ui = RaycastUi(scene, screen)) return ui;
    Camera* camera = Camera::Main(scene);
    return camera ? Raycast(scene, camera->ScreenToWorld(screen)) : nullptr;
}

}  // namespace eng
