#pragma once
// What the cells ask of the windows that own them: the bag view, the market page, the craft
// table, a building's upgrade block and the tree page, and a farm garden. The owners implement
// these; a cell holds its owner by handle and refuses finds once the owner is gone.
#include "engine/object.h"
#include "items/kinds/FindKinds.h"

class Find;
class ITroll;

// A Vorlin's bag as its house dialog or unit card shows it.
class ICellBagOwner : public eng::Component {
public:
    virtual ITroll* GetTroll() const = 0;
    // Records the find in slot `index` of the Vorlin's bag.
    virtual void AddFind(int index, Find* find) = 0;
    virtual void RemoveFind(int index) = 0;
    // The Vorlin eats or drinks the find; the find object is the caller's.
    virtual void EatFind(Find& find) = 0;
};

// The market page: redraws its scales and goods.
class ICellMarketOwner : public eng::Component {
public:
    virtual void UpdateView() = 0;
    // Lights, for a moment, the market's cells that would take the find.
    virtual void ShowWhereFindGoes(const Find& /*find*/) {}
};

// The workshop's craft table.
class ICellCraftTable : public eng::Component {
public:
    virtual bool IsCrafting() const = 0;
    // A table that cannot be used now (its workshop not built) takes nothing.
    virtual bool IsClosed() const { return false; }
    // Recomputes what the laid-out finds would make.
    virtual void UpdateState() = 0;
};

// A building's upgrade block, or the tree page: told when a cell consumed the find it asked for.
class ICellUpgradeOwner : public eng::Component {
public:
    virtual void FindHasBeenAdded() = 0;
};

// A farm garden.
class ICellGardenOwner : public eng::Component {
public:
    // Clears both garden cells and starts growing the seed.
    virtual void PlaceSeed(FindKinds kind) = 0;
};
