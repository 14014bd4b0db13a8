#pragma once
// A farm garden's seed cell: a seed dropped here is planted (the garden starts growing and the
// cell closes); a ripe crop or a restored garden is shown here with GrowFind.
#include "engine/handle.h"
#include "items/CellOwners.h"
#include "items/ICellController.h"

class CellControllerFarmSeed : public ICellController {
public:
    void CheckState() override { CheckStateKeepingBlocked(); }
    // Plants a seed from elsewhere; a find sent back is simply kept.
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    // A seed from outside the farm, into the open, empty cell.
    bool IsAvailable(const Find& find) const override;
    // The garden grows the find's kind; the find is kept here.
    void GrowFind(Find* find);

    eng::Handle<ICellGardenOwner> garden;
};
