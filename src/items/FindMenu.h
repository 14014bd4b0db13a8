#pragma once
// The one menu of a tapped find: its recipe-book item and its throw-away item. It is drawn over
// the find it serves and follows it, in the HUD's layer rather than under the find, so it stays in
// front of every cell and outlives a find destroyed while the menu is open (it then closes).
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/pointer.h"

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

class FindMenu : public eng::Component {
public:
    FindMenu();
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
    // Where the menu sits relative to its find's centre, canvas units.
    eng::Vec3 offset{0, 0, 0};

private:
    void FollowFind();
    static inline eng::Handle<FindMenu> current_;
};

// Throws the find away if it still lies in `cell`: the cell forgets it, then it goes out of play.
class ICellController;
void ThrowAwayFind(const eng::Handle<Find>& find, const eng::Handle<ICellController>& cell);
