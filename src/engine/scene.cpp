#include "engine/scene.h"

#include <algorithm>

#include "engine/guard.h"
#include "engine/scheduler.h"

namespace eng {

namespace {
uint64_t g_nextSceneId = 1;
}

Scene::Scene(Scheduler& scheduler)
    : scheduler_(scheduler), root_(std::make_unique<GameObject>(*this, "")), id_(g_nextSceneId++) {}

Scene::~Scene() { Clear(); }

void Scene::Clear() {
    // Routines may hold handles into the tree; end them before the tree goes.
    scheduler_.Clear();
    root_->Visit([](GameObject& o) {
        for (auto& c : o.components_) GuardLazy([&] { return "OnDestroy of " + o.Path(); }, [&] { c->OnDestroy(); });
        return true;
    });
    root_->children_.clear();
    root_->components_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    pass_.clear();
    Restructured();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    return (parent ? parent : root_.get())->CreateChild(std::move(name));
}

void Scene::QueueDestroy(GameObject* object) {
    if (!object || object == root_.get() || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    Restructured(object);
    // Routines stop at once: nothing of a dying object should run again.
    object->Visit([](GameObject& o) {
        for (auto& c : o.components_) c->StopAllRoutines();
        return true;
    });
    destroyObjects_.emplace_back(object);
}

void Scene::QueueDestroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    Restructured(component->gameObject());
    component->StopAllRoutines();
    destroyComponents_.emplace_back(component);
}

void Scene::FlushDestroyed() {
    // OnDestroy may queue more; loop until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            GameObject* o = c->gameObject();
            GuardLazy([&] { return "OnDestroy of " + o->Path(); }, [&] { c->OnDestroy(); });
            scheduler_.StopAll(c);
            auto& v = o->components_;
            auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
            if (it != v.end()) v.erase(it);
            Restructured(o);
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objs) {
            GameObject* o = h.get();
            if (!o) continue;  // went with a parent already
            o->Visit([&](GameObject& d) {
                for (auto& c : d.components_) {
                    GuardLazy([&] { return "OnDestroy of " + d.Path(); }, [&] { c->OnDestroy(); });
                    scheduler_.StopAll(c.get());
                }
                return true;
            });
            GameObject* parent = o->parent_;
            auto& siblings = parent->children_;
            auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; });
            if (it != siblings.end()) siblings.erase(it);
            Restructured(parent);
        }
    }
}

void Scene::Restructured(GameObject* where, bool fresh) {
    ++structureVersion_;
    dirty_ = true;
    if (!where) return;
    if (fresh) where->passFresh_ = true;
    // The whole path up: a mark left below an object that was inactive ends nowhere.
    for (GameObject* o = where; o; o = o->parent_) o->passChanged_ = true;
}

void Scene::CollectRun(GameObject& o, size_t oldStart, bool fresh, std::vector<Component*>& out) {
    const size_t start = out.size();
    fresh = fresh || o.passFresh_;
    o.passChanged_ = false;
    o.passFresh_ = false;
    if (!o.active_) {
        // Nothing below is collected, so nothing below is known when it comes back.
        o.passCount_ = 0;
        o.passFresh_ = true;
        return;
    }
    for (auto& c : o.components_)
        if (c->enabled_ && !c->destroyQueued_) out.push_back(c.get());
    for (auto& child : o.children_) {
        GameObject& ch = *child;
        const size_t childOld = oldStart + ch.passOffset_;
        const size_t at = out.size();
        if (fresh || ch.passChanged_ || ch.passFresh_)
            CollectRun(ch, childOld, fresh, out);
        else
            out.insert(out.end(), pass_.begin() + static_cast<std::ptrdiff_t>(childOld),
                       pass_.begin() + static_cast<std::ptrdiff_t>(childOld + ch.passCount_));
        ch.passOffset_ = at - start;
    }
    o.passCount_ = out.size() - start;
}

void Scene::CollectActive() {
    nextPass_.clear();
    CollectRun(*root_, 0, false, nextPass_);
    pass_.swap(nextPass_);
}

void Scene::RunPass(const char* what, void (Component::*call)(float), bool Component::*has, float dt) {
    // The list is kept between frames and collected again only when the tree changed shape, so a
    // steady frame neither walks the tree nor allocates. Destruction waits for the end of the
    // frame, so the pointers stay good through the pass.
    if (passVersion_ != structureVersion_) {
        CollectActive();
        passVersion_ = structureVersion_;
    }
    for (size_t i = 0; i < pass_.size(); ++i) {
        Component* c = pass_[i];
        // Most components have nothing to do every frame; they were found out the first time.
        if (!(c->*has)) continue;
        // Something earlier in this frame may have switched it off.
        if (passVersion_ != structureVersion_ && (!c->IsActiveAndEnabled() || c->destroyQueued_)) continue;
        GuardLazy([&] { return std::string(what) + " of " + c->gameObject()->Path(); }, [&] { (c->*call)(dt); });
    }
}

void Scene::RunUpdates(float dt) { RunPass("Update", &Component::Update, &Component::updates_, dt); }
void Scene::RunAnimate(float dt) { RunPass("Animate", &Component::Animate, &Component::animates_, dt); }

}  // namespace eng
