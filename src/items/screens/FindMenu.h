#pragma once
// The one menu of a tapped find: its recipe-book item and its throw-away item. It is drawn over
// the find it serves and follows it, in the HUD's layer rather than under the find, so it stays in
// front of every cell and outlives a find destroyed while the menu is open (it then closes).
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/pointer.h"

namespace eng {
class Image;
}
class Find;
class FindMenu;

class FindMenuItem : public eng::Component, public eng::PointerHandler {
public:
    void Setup(Find* forFind, bool active);
    void Close();
    virtual void ProcessClick() {}

    void OnPointerDown(const eng::PointerEvent&) override { isClick = true; }
    void OnTap(const eng::PointerEvent&) override;

    FindMenu* menu = nullptr;
    eng::Handle<Find> find;
    bool isClick = false;
    bool isActive = false;
};

// The find's page in the recipe book, or its description on levels without the book.
class FindMenuItemOpenBook : public FindMenuItem {
public:
    void ProcessClick() override;
};

// Asks first; only OK throws the find away, and only while the same find lies in the same cell.
class FindMenuItemDrop : public FindMenuItem {
public:
    void ProcessClick() override;
};

// Marks a part of a window the menu must not cover, such as a window's title ribbon.
class FindMenuKeepClear : public eng::Component {};

class FindMenu : public eng::Component {
public:
    FindMenu();
    // Opens on the find with the items it offers, above the find, or below it when above would
    // cover a part kept clear or leave the screen.
    void Show(Find* forFind);
    void Close();
    bool IsOpen() const { return gameObject()->activeSelf(); }
    // Whether the menu is open on this find.
    bool IsOpenOn(const Find& candidate) const;
    // Follows the find; closes when the find has gone.
    void Update(float dt) override;

    // The one menu of the game, if there is one.
    static FindMenu* Current() { return current_.get(); }

    eng::Handle<Find> find;
    FindMenuItemOpenBook* openBook = nullptr;
    FindMenuItemDrop* drop = nullptr;
    // Where the menu sits relative to its find's centre when above it, canvas units; below it
    // sits as far down.
    eng::Vec3 offset{0, 0, 0};
    // The background, as wide as the items shown, its tail towards the find: for two items or
    // one, pointing down (the menu above the find) or up. Set on the scene.
    eng::Image* bg = nullptr;
    struct Look {
        std::string picture;
        float width = 0;
    };
    Look twoDown, oneDown, twoUp, oneUp;
    // The items' spacing, and their height in the menu pointing down or up.
    float itemGap = 0;
    float itemYDown = 0, itemYUp = 0;

private:
    void Layout();
    bool CoversKeptClear() const;
    void FollowFind();
    bool below_ = false;
    static inline eng::Handle<FindMenu> current_;
};

// Throws the find away if it still lies in `cell`: the cell forgets it, then it goes out of play.
class ICellController;
void ThrowAwayFind(const eng::Handle<Find>& find, const eng::Handle<ICellController>& cell);
