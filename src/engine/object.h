#pragma once
// Scene objects and components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <type_traits>
#include <vector>

#include "engine/component_casts.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace eng {

class GameObject;
class Scene;

// Base of everything attached to a scene object: game managers, screens, views, renderers.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return object_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Called once per frame while active and enabled, parents before children.
    // An override never calls these: once they have run, the component is known to have nothing
    // to do in that pass and is passed over from then on.
    virtual void Update(float /*dt*/) { updates_ = false; }
    // Called once per frame after the routines, for animation-like components.
    virtual void Animate(float /*dt*/) { animates_ = false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Called when the component (or its object) is actually destroyed, at the end of the frame.
    virtual void OnDestroy() {}

    // Routines. Starting one with a name already running starts a second one of that name.
    uint64_t StartRoutine(std::string name, Routine routine);
    uint64_t StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Calls by name: GameObject::Send(name) calls every handler of that name on the object.
    void RegisterCall(std::string name, std::function<void()> handler);

    // This component as a T, or nullptr: what dynamic_cast gives, worked out once per class.
    template <class T>
    T* As() const;

    // Where the part of this object of kind T lies from this one (ComponentCasts::kNotA: none).
    template <class T>
    std::ptrdiff_t PartOf() const {
        return PartAt(typeid(T), [](Component* c) -> void* { return dynamic_cast<std::remove_cv_t<T>*>(c); });
    }

private:
    friend class GameObject;
    friend class Scene;
    // `cast` finds the part the first time the object's class is asked for `kind`.
    std::ptrdiff_t PartAt(const std::type_info& kind, void* (*cast)(Component*)) const;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool destroyQueued_ = false;
    bool updates_ = true, animates_ = true;  // false once the base's empty pass has run
    std::vector<std::pair<std::string, std::function<void()>>> calls_;
};

// Asks components whether they are a T. It keeps the answers for up to 32 classes, a slot each
// (the last class met there): a walk meets its classes in turn, over and over.
template <class T>
class KindOf {
public:
    T* operator()(const Component& c) {
        auto* self = const_cast<Component*>(&c);
        if constexpr (std::is_base_of_v<T, Component>) {
            return self;
        } else {
            const std::type_info& cls = typeid(c);
            const size_t slot = SlotOf(cls);
            if (cls_[slot] != &cls) {
                at_[slot] = c.PartOf<T>();
                cls_[slot] = &cls;
            }
            if (at_[slot] == ComponentCasts::kNotA) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(self) + at_[slot]);
        }
    }

private:
    static constexpr int kSlotBits = 5;
    static size_t SlotOf(const std::type_info& cls) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(&cls) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }
    // A slot's place is read only once its class is there.
    const std::type_info* cls_[1 << kSlotBits] = {};
    std::ptrdiff_t at_[1 << kSlotBits];
};

template <class T>
T* Component::As() const {
    return KindOf<T>{}(*this);
}

class GameObject : public Tracked {
public:
    explicit GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return *scene_; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    GameObject* CreateChild(std::string name);
    // Keeps the world position (the default) or keeps the local values as they are.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A child found by a path of names, "A/B/C"; inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    // Path of names from the scene root, "MainMenu/ButtonNewGame".
    std::string Path() const;
    bool IsChildOf(const GameObject* ancestor) const;

    // Activity.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    // Transform. Positions derive through the parents: scale, then rotation about z, then offset.
    const Vec3& localPosition() const { return localPosition_; }
    const Vec3& localEulerAngles() const { return localEuler_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalEulerAngles(Vec3 a);
    void SetLocalScale(Vec3 s);
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float worldAngleZ() const;
    // A point in this object's local space to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        KindOf<T> kind;
        return FirstOf(kind);
    }
    // The component of that type already on the object, else a new one.
    template <class T>
    T* GetOrAddComponent() {
        if (T* c = GetComponent<T>()) return c;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        KindOf<T> kind;
        for (auto& c : components_)
            if (auto* t = kind(*c)) out.push_back(t);
        return out;
    }
    // Depth-first, this object first; inactive objects included unless asked otherwise.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> out;
        KindOf<T> kind;
        Visit([&](GameObject& o) {
            if (!includeInactive && !o.activeInHierarchy()) return false;
            for (auto& c : o.components_)
                if (auto* t = kind(*c)) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        T* found = nullptr;
        KindOf<T> kind;
        Visit([&](GameObject& o) {
            if (found || (!includeInactive && !o.activeInHierarchy())) return false;
            found = o.FirstOf(kind);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        KindOf<T> kind;
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->FirstOf(kind)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every handler registered under `name` by this object's components.
    void Send(std::string_view name);

    // Depth-first walk; the visitor returns false to skip an object's children.
    void Visit(const std::function<bool(GameObject&)>& visitor) const;

    bool IsDestroyQueued() const { return destroyQueued_; }

private:
    friend class Scene;
    template <class T>
    T* FirstOf(KindOf<T>& kind) const {
        for (auto& c : components_)
            if (auto* t = kind(*c)) return t;
        return nullptr;
    }
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool becameActive);
    void MarkDirty() const;

    Scene* scene_;
    std::string name_;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyQueued_ = false;
    // The scene's update list holds this object's enabled components and then its children's, in
    // one run: where the run starts, relative to the parent's, and how long it is. A changed
    // object (and the path up to it) is collected again; the rest is copied as it was.
    bool passChanged_ = true;
    bool passFresh_ = true;  // every run below is unknown: collect the whole subtree
    size_t passOffset_ = 0;
    size_t passCount_ = 0;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    float cosZ_ = 1, sinZ_ = 0;  // of localEuler_.z
    mutable Vec3 worldPosition_{};
    mutable uint64_t positionVersion_ = ~0ull;  // the scene's transform version it was worked out at
};

// Queue an object (with its children) or a component for destruction at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace eng
