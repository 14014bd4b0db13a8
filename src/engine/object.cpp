/*
 * Implements the object tree and the components hung on it. An object owns its children and
 * components through unique_ptr, while parent and owner links are raw pointers back up. Changes to
 * the tree, to activity or to enabled flags are reported to the scene through Restructured, and
 * changes of place through Transformed, which outdates the world positions cached here. Becoming
 * live or not reaches components as OnEnable and OnDisable, either from SetEnabled for one
 * component or from PropagateActive for a subtree. Destroy only queues; the destructor runs later.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/guard.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace eng {

// ---- Component ----

Component::~Component() = default;

Scene& Component::scene() const { return object_->scene(); }

// Answers a cast with a byte offset from this component, remembered per pair of dynamic class and
// wanted kind. Only the first question for a pair runs the real cast; a failed cast is remembered
// too, as kNotA.
std::ptrdiff_t Component::PartAt(const std::type_info& kind, void* (*cast)(Component*)) const {
    ComponentCasts& casts = object_->scene().casts();
    const std::type_info& cls = typeid(*this);
    if (const std::ptrdiff_t* at = casts.Find(cls, kind)) return *at;
    // The layout of an object of one class is the same for all of them: so is the part's place.
    auto* self = const_cast<Component*>(this);
    void* part = cast(self);
    const std::ptrdiff_t at = part ? static_cast<char*>(part) - reinterpret_cast<char*>(self) : ComponentCasts::kNotA;
    casts.Add(cls, kind, at);
    return at;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Taken before the flag changes: a callback is due only if the component's live state really
    // flips, so toggling it on an inactive object calls neither.
    bool wasLive = IsActiveAndEnabled();
    enabled_ = on;
    if (object_) object_->scene().Restructured(object_);
    if (wasLive && !on) {
        // Routines stop before OnDisable runs, and as the flag is already off, StartRoutine
        // refuses a new one from inside that callback.
        StopAllRoutines();
        Guard("OnDisable", [&] { OnDisable(); });
    } else if (!wasLive && IsActiveAndEnabled()) {
        Guard("OnEnable", [&] { OnEnable(); });
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

uint64_t Component::StartRoutine(std::string name, Routine routine) {
    if (!IsActiveAndEnabled() || destroyQueued_) {
        Log::Warning("routine '" + name + "' not started: its owner " + (object_ ? object_->Path() : "?") +
                     " is inactive or destroyed");
        // Zero tells the caller that nothing was started.
        return 0;
    }
    return scene().scheduler().Start(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { scene().scheduler().Stop(this, name); }
void Component::StopAllRoutines() {
    if (object_) scene().scheduler().StopAll(this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    return object_ && object_->scene().scheduler().IsRunning(this, name);
}

void Component::RegisterCall(std::string name, std::function<void()> handler) {
    calls_.emplace_back(std::move(name), std::move(handler));
}

// ---- GameObject ----

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then own components, in reverse order of creation.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::MarkDirty() const { scene_->MarkDirty(); }

GameObject* GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(*scene_, std::move(name));
    child->parent_ = this;
    GameObject* raw = child.get();
    children_.push_back(std::move(child));
    scene_->Restructured(this);
    return raw;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // No parent given means the top level: the object goes under the scene root.
    if (!newParent) newParent = &scene_->root();
    // Refusing itself and its own descendants keeps the tree free of cycles. It also turns away
    // the root, since every other object in the tree is below it, so parent_ is set from here on.
    if (newParent == parent_ || newParent == this || newParent->IsChildOf(this)) return;
    bool wasActive = activeInHierarchy();
    // Must be read while the old parent still applies.
    Vec3 world = position();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is taken out before the slot is erased; erasing a slot that still owned this
    // object would destroy it in the middle of the call.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    scene_->Restructured(parent_);
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    // Only the position is preserved. Local angles and scale stay as they were, so the world ones
    // may change with the parent.
    if (worldPositionStays) SetPosition(world);
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
    // Its run is now in another parent's: collected anew from there.
    scene_->Restructured(this, true);
    // Needed even if no local value changed, because the positions of this object and all below it
    // now derive through another parent.
    scene_->Transformed();
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = SiblingIndex();
    // Out-of-range indices go to the nearest end. The index is the final place, counted after
    // removal: in A, B, C, moving A to 2 leaves B, C and inserts at the end, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
    scene_->Restructured(parent_);
}

void GameObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Leading, doubled and trailing slashes are skipped, so "/A//B/" finds the same as "A/B",
        // and an empty path gives this object itself.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                // The first child of that name wins, with no going back: if two children are
                // called A, "A/B" looks for B only in the first.
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    // The root contributes nothing, so paths start at its children and can be passed to Find on
    // the root.
    if (!parent_) return std::string();
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    bool was = activeInHierarchy();
    active_ = on;
    bool now = activeInHierarchy();
    // Under an inactive parent the flag changes but the hierarchy state does not, so no callbacks
    // are sent.
    if (was != now) PropagateActive(now);
    scene_->Restructured(this);
}

void GameObject::PropagateActive(bool becameActive) {
    // Only objects whose own flag is on change their hierarchy state.
    Visit([&](GameObject& o) {
        // The starting object is exempt because SetActive(false) has already cleared its flag, yet
        // its components still need OnDisable. Below it, an object switched off by itself was
        // inactive before and stays so, and its whole subtree is skipped.
        if (!o.active_ && &o != this) return false;
        // By index, since a callback may add components and make the vector reallocate.
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (!c->enabled_) continue;
            if (becameActive) {
                GuardLazy([&] { return "OnEnable of " + o.Path(); }, [&] { c->OnEnable(); });
            } else {
                c->StopAllRoutines();
                GuardLazy([&] { return "OnDisable of " + o.Path(); }, [&] { c->OnDisable(); });
            }
        }
        return true;
    });
}

void GameObject::SetLocalPosition(Vec3 p) {
    // Setting the same value leaves the cached world positions valid.
    if (p == localPosition_) return;
    localPosition_ = p;
    scene_->Transformed();
}
void GameObject::SetLocalEulerAngles(Vec3 a) {
    if (a == localEuler_) return;
    localEuler_ = a;
    // The turn's cosine and sine, worked out once per change rather than at every point moved.
    float z = a.z * kDegToRad;
    // Only the z angle turns points; x and y are stored but not used here.
    cosZ_ = std::cos(z);
    sinZ_ = std::sin(z);
    scene_->Transformed();
}
void GameObject::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    scene_->Transformed();
}

Vec3 GameObject::TransformPoint(Vec3 p) const {
    // Climbs from this object and stops below the root, whose own transform is not applied. With
    // scale 2, a turn of 90 degrees and offset (5,0,0), the point (1,0,0) becomes (2,0,0), then
    // (0,2,0), then (5,2,0).
    for (const GameObject* o = this; o && o->parent_; o = o->parent_) {
        Vec3 s{p.x * o->localScale_.x, p.y * o->localScale_.y, p.z * o->localScale_.z};
        const float c = o->cosZ_, sn = o->sinZ_;
        p = Vec3{s.x * c - s.y * sn, s.x * sn + s.y * c, s.z} + o->localPosition_;
    }
    return p;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    // Undo the chain from the root down to this object: the parents first, then this one.
    if (!parent_) return world;
    Vec3 p = parent_->InverseTransformPoint(world) - localPosition_;
    // The turn back: the same cosine, the sine with its sign changed.
    p = Vec3{p.x * cosZ_ + p.y * sinZ_, -p.x * sinZ_ + p.y * cosZ_, p.z};
    // An axis scaled to zero cannot be undone; it gives 0 instead of an infinity that would spread
    // into later positions.
    auto inv = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
    return Vec3{p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

Vec3 GameObject::position() const {
    if (!parent_) return localPosition_;
    // Kept until anything anywhere moves: a still scene asks for positions many times a frame.
    const uint64_t version = scene_->transformVersion();
    if (positionVersion_ != version) {
        // The parent does the transforming, as an object's own scale and turn do not move its own
        // origin.
        worldPosition_ = parent_->TransformPoint(localPosition_);
        positionVersion_ = version;
    }
    return worldPosition_;
}

void GameObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 GameObject::lossyScale() const {
    // A plain product per axis; turns between the levels are not taken into account.
    Vec3 s{1, 1, 1};
    for (const GameObject* o = this; o && o->parent_; o = o->parent_)
        s = Vec3{s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

float GameObject::worldAngleZ() const {
    // A sum in degrees, not wrapped: 270 under 180 gives 450.
    float a = 0;
    for (const GameObject* o = this; o && o->parent_; o = o->parent_) a += o->localEuler_.z;
    return a;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    components_.push_back(std::move(c));
    scene_->Restructured(this);
}

void GameObject::Send(std::string_view name) {
    Handle<GameObject> self(this);
    // Copy the handlers first: a handler may add components or register more calls.
    std::vector<std::pair<Handle<Component>, std::function<void()>>> targets;
    for (auto& c : components_)
        for (auto& [n, fn] : c->calls_)
            if (n == name) targets.emplace_back(Handle<Component>(c.get()), fn);
    for (auto& [owner, fn] : targets) {
        // An earlier handler may have destroyed a component or this object. The handles show that,
        // and self is tested before Path() could touch a dead object.
        if (!owner || !self) continue;
        GuardLazy([&] { return "call '" + std::string(name) + "' on " + Path(); }, fn);
    }
}

void GameObject::Visit(const std::function<bool(GameObject&)>& visitor) const {
    // Index loop: a visitor may add children while the walk goes on.
    if (!visitor(const_cast<GameObject&>(*this))) return;
    // The size is read again at each step, so children appended during the walk are visited too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);
}

void Destroy(GameObject* object) {
    if (object) object->scene().QueueDestroy(object);
}
void Destroy(Component* component) {
    // A component not attached to an object has no scene to queue it in, so it is ignored, as null
    // is.
    if (component && component->gameObject()) component->scene().QueueDestroy(component);
}

}  // namespace eng
