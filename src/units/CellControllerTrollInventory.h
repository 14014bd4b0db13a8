#pragma once
// A slot of a Vorlin's bag and the Vorlin's portrait, in the house dialog and on the unit card.
#include "engine/handle.h"
#include "items/CellOwners.h"
#include "items/ICellController.h"

class CellControllerTrollInventory : public ICellController {
public:
    // BLOCKED stays; otherwise FREE, MENU_OPENED, NOT_WORK for a tool this Vorlin may not use and
    // that warns, else BUSY.
    void CheckState() override;
    // Records the find in the bag, then checks the tool.
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    // Anything from anywhere while open, into a slot the Vorlin's bag has.
    bool IsAvailable(const Find& find) const override;

    // Place and state only: the bag view showing what the bag already holds.
    void PlaceFindOnInventoryOpen(Find* find);
    // Forget and state only: the find stays in the bag and is not destroyed.
    void Clear();
    // The sound for a usable tool, else the warning of the Vorlin's kind or level.
    void CheckAvailabilityForTroll(const Find& find) const;
    // The view has a cell for every slot of the largest bag: this one lies past the Vorlin's bag.
    bool IsPastBag(const ITroll& troll) const;

    int index = 0;
    eng::Handle<ICellBagOwner> inventory;
};

class CellControllerTroll : public ICellController {
public:
    void CheckState() override;
    // The Vorlin eats the find; the find object is destroyed.
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    // Food and potions while open.
    bool IsAvailable(const Find& find) const override;

    eng::Handle<ICellBagOwner> inventory;
};
