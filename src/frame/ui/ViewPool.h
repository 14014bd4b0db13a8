#pragma once
// A pool of reusable views of one kind, made from an object template and never destroyed.
//
// A view is lent under a borrower's object and returned to the pool's own object, each time at
// local position (0, 0, 0). Views returned first are lent again first. The pool changes nothing
// else on a view: showing and hiding it is the borrower's job.
#include <algorithm>
#include <deque>
#include <string>

#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "frame/ui/IPrefabHolder.h"
#include "frame/base/PrefabLoader.h"

template <class TView>
class ViewPool : public IPrefabHolder {
public:
    using Views = std::deque<eng::Handle<TView>>;

    // Both lists start empty.
    void Initialize() {
        busyViews.clear();
        freeViews.clear();
    }

    // The oldest returned view, else a new one; nullptr when the template cannot be made.
    TView* Lend(eng::GameObject* parent) {
        TView* view = TakeFree();
        bool isNew = view == nullptr;
        if (isNew) view = MakeView();
        if (!view) return nullptr;
        PlaceUnder(*view, parent);
        if (isNew) view->Initialize();
        busyViews.emplace_back(view);
        return view;
    }

    // A view that is not lent out (returned twice, or never lent) is ignored, so the free list
    // can never hand the same view to two borrowers.
    void Return(TView* view) {
        auto lent = std::find_if(busyViews.begin(), busyViews.end(), [&](const auto& h) { return view && h == view; });
        if (lent == busyViews.end()) {
            eng::Log::Debug("view pool " + gameObject()->Path() + ": a view that is not lent out was returned; ignored");
            return;
        }
        busyViews.erase(lent);
        freeViews.emplace_back(view);
        PlaceUnder(*view, gameObject());
    }

    // The template path of the view (a value set on the scene object).
    std::string prefabPath;
    // Lent out, in the order lent.
    Views busyViews;
    // Returned, in the order returned.
    Views freeViews;

private:
    TView* TakeFree() {
        while (!freeViews.empty()) {
            eng::Handle<TView> h = freeViews.front();
            freeViews.pop_front();
            // The pool never destroys its views, but the scene may (at engine teardown).
            if (h) return h.get();
        }
        return nullptr;
    }

    TView* MakeView() {
        eng::GameObject* made = PrefabLoader::GetPrefab(prefabPath);
        if (!made) return nullptr;
        TView* view = made->GetComponent<TView>();
        if (!view) {
            eng::Log::Error("object template '" + prefabPath + "' has no view of the pool's kind");
            eng::Destroy(made);
        }
        return view;
    }

    static void PlaceUnder(TView& view, eng::GameObject* parent) {
        eng::GameObject* o = view.gameObject();
        o->SetParent(parent, false);
        o->SetLocalPosition({0, 0, 0});
    }
};
