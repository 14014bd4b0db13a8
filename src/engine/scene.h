#pragma once
// The scene: one root with the game's object tree, the destruction queue and the redraw flag.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

namespace eng {

class Scheduler;

class Scene {
public:
    explicit Scene(Scheduler& scheduler);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The invisible root; its children are the scene's top-level objects.
    GameObject& root() { return *root_; }
    const GameObject& root() const { return *root_; }
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Find(std::string_view path) const { return root_->Find(path); }
    // What each class of component is as another (Component::As).
    ComponentCasts& casts() { return casts_; }

    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Destroys everything queued this frame; handles to them read empty afterwards.
    void FlushDestroyed();

    // Per-frame passes over enabled components of active objects, parents before children.
    void RunUpdates(float dt);
    void RunAnimate(float dt);

    // Something visible changed since the last draw.
    void MarkDirty() { dirty_ = true; }
    // Counts changes of the tree's shape: objects or components added, removed, moved, switched
    // on or off. Passes that walk the tree keep what they found while it stays the same.
    uint64_t structureVersion() const { return structureVersion_; }
    // Anywhere in the tree.
    void Restructured() { Restructured(root_.get(), true); }
    // At `where`: its components or children changed (`fresh`: so did everything below it).
    void Restructured(GameObject* where, bool fresh = false);
    // Counts moves, turns and scalings anywhere (and screen size changes): cached world positions
    // hold while it stays the same.
    uint64_t transformVersion() const { return transformVersion_; }
    void Transformed() {
        ++transformVersion_;
        dirty_ = true;
    }
    bool dirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

    Scheduler& scheduler() { return scheduler_; }
    // Unique for the run: caches kept outside a scene tell one scene from the next by it.
    uint64_t id() const { return id_; }

    // The drawing surface in pixels; cameras and canvases lay themselves out against it.
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 s) {
        if (s == screenSize_) return;
        screenSize_ = s;
        Transformed();
    }

    // Destroys the whole tree at once (engine teardown).
    void Clear();

private:
    void CollectActive();
    // Appends o's run to `out`; `oldStart` is where its run began in the list collected last.
    void CollectRun(GameObject& o, size_t oldStart, bool fresh, std::vector<Component*>& out);
    void RunPass(const char* what, void (Component::*call)(float), bool Component::*has, float dt);
    Scheduler& scheduler_;
    ComponentCasts casts_;  // before the tree: its components use it until they go
    std::unique_ptr<GameObject> root_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Component*> pass_;
    std::vector<Component*> nextPass_;  // the list being collected, its room kept
    uint64_t id_;
    uint64_t passVersion_ = ~0ull;  // the structure the pass list was collected from
    uint64_t structureVersion_ = 0;
    uint64_t transformVersion_ = 0;
    bool dirty_ = true;
    Vec2 screenSize_{1280, 720};
};

}  // namespace eng
