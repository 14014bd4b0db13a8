#pragma once
// The cells that consume their find: a building's upgrade requirement and the tree's pearl slot.
// Each stays BLOCKED once filled, until its owner sets it up again.
#include "engine/handle.h"
#include "engine/pointer.h"
#include "items/CellOwners.h"
#include "items/ICellController.h"

class CellControllerUpgrade : public ICellController, public eng::PointerHandler {
public:
    void CheckState() override;
    // Consumes the find, clears the requirement, closes and tells the upgrade block.
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    // Only the required kind, while open.
    bool IsAvailable(const Find& find) const override;
    void OnTap(const eng::PointerEvent&) override { ShowRequirement(); }
    // The required kind's page in the recipe book, or its description when the level has no book.
    void ShowRequirement() const;

    eng::Handle<ICellUpgradeOwner> upgradeBlock;
};

class CellControllerTree : public ICellController {
public:
    void CheckState() override;
    void PlaceFind(Find* find) override;
    void RemoveFind() override;
    // Only a pearl, while open.
    bool IsAvailable(const Find& find) const override;

    eng::Handle<ICellUpgradeOwner> upgradeBlock;
};
