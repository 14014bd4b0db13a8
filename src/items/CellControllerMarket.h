#pragma once
// A market cell: the shelf of offers and the chosen goods (`Market`), or the player's offered
// goods (`MarketPlayer`). A tap on the cell explains the good it waits for; a find it refuses is
// marked on it, and the market lights the cells that would take it.
#include "engine/handle.h"
#include "engine/pointer.h"
#include "items/CellOwners.h"
#include "items/ICellController.h"
#include "items/IMark.h"

class CellControllerMarket : public ICellController, public eng::PointerHandler {
public:
    void CheckState() override { CheckStateKeepingBlocked(); }
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    // Never a quest find; the player's pan takes from the HUD, the others from market cells.
    bool IsAvailable(const Find& find) const override;
    // The market's own goods cannot be thrown away.
    bool IsAvDropFind() const override { return cellType != CellTypes::Market; }
    void RefuseDrop(const Find& find) override;
    void OnTap(const eng::PointerEvent&) override { ShowRequirement(); }
    // The required good's name, and why it is not on the shelf yet.
    void ShowRequirement() const;

    eng::Handle<ICellMarketOwner> market;
    // Set on the scene: the refusal's mark, and the mark of a cell the find would go to.
    IMark* refusedMark = nullptr;
    IMark* hintMark = nullptr;
};
