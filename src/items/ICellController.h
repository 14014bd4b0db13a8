#pragma once
// The base of every find cell. Beside it on the same object sit its place (which holds the find
// object) and its view (which draws the cell). The cell's owner calls Initialize; the kinds answer
// the four abstract operations with their own rules.
#include "engine/object.h"
#include "items/kinds/CellStates.h"
#include "items/kinds/CellTypes.h"
#include "items/kinds/FindKinds.h"

class CellPlace;
class ICellView;
class Find;

class ICellController : public eng::Component {
public:
    // Clears the requirement, binds the place (dropping any find it still held) and the view,
    // then recomputes the state.
    virtual void Initialize();
    // Recomputes the state from the content by the kind's rule and redraws.
    virtual void CheckState() = 0;
    // Stores the state and redraws; owners open (FREE) and close (BLOCKED) cells with it.
    virtual void SetState(CellStates newState);
    // Takes the find with the kind's side effects.
    virtual void PlaceFind(Find* find) = 0;
    // Forgets the find (never destroys it) with the kind's side effects.
    virtual void RemoveFind() = 0;
    // Whether the cell would take this find now.
    virtual bool IsAvailable(const Find& find) const = 0;
    // Whether a find held here may be thrown away from its menu.
    virtual bool IsAvDropFind() const { return true; }
    // The find was dropped here and sent back: a kind that shows why does so.
    virtual void RefuseDrop(const Find& /*find*/) {}

    // Lit for the running drag.
    bool IsAvailable() const { return state == CellStates::AVAILABLE; }
    // Lights the cell when it would take the find; otherwise leaves state and picture alone.
    void CheckAvailability(const Find& find);
    void SetRequirementFind(FindKinds kind);
    // Destroys the held find object, empties the place and recomputes the state.
    virtual void DestroyFind();
    bool IsFree() const;
    Find* GetFind() const;
    bool HasFind() const;
    bool IsOpenedMenu() const;
    void UpdateView();

    CellTypes cellType = CellTypes::Inventory;
    CellStates state = CellStates::FREE;
    FindKinds requFind = FindKinds::None;
    ICellView* cellView = nullptr;
    CellPlace* cellPlace = nullptr;

protected:
    // The common holding rule: MENU_OPENED while the held find's menu is open, else BUSY.
    CellStates HoldingState() const;
    // The state of a kind that keeps BLOCKED and otherwise shows FREE or the holding rule.
    void CheckStateKeepingBlocked();
    // Puts the find into the place (parent, depth, scale and the find's cell).
    void Place(Find* find);
    // Empties the place without destroying the find.
    void Forget();
};
