#pragma once
// The simple cell kinds: the plain slot (the HUD's cells and every slot without a rule of its
// own), a craft-table slot and a garden's produce slot.
#include "engine/handle.h"
#include "items/CellOwners.h"
#include "items/ICellController.h"

// The type of the cell that holds the find now; a find in no cell counts as from the HUD.
CellTypes OriginOf(const Find& find);

class CellController : public ICellController {
public:
    void CheckState() override { CheckStateKeepingBlocked(); }
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    // Not the market's goods; from a farm only into a free cell.
    bool IsAvailable(const Find& find) const override;
};

class CellControllerRecipe : public ICellController {
public:
    // This kind never stays BLOCKED.
    void CheckState() override;
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    // Anything while the table is open and not crafting, whatever the state.
    bool IsAvailable(const Find& find) const override;

    eng::Handle<ICellCraftTable> table;
};

class CellControllerFarmProduce : public ICellController {
public:
    // An empty produce cell is BLOCKED.
    void CheckState() override;
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    bool IsAvailable(const Find&) const override { return false; }
    void DestroyFind() override;
};
