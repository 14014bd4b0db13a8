#include "items/CellControllerUpgrade.h"

#include "items/Find.h"
#include "items/IRecipeBook.h"

namespace {

// BLOCKED stays; a consuming cell never holds a find, so anything else reads FREE.
CellStates ConsumingState(const ICellController& cell) {
    if (cell.state == CellStates::BLOCKED || cell.HasFind()) return CellStates::BLOCKED;
    return CellStates::FREE;
}

// Destroys the find and closes the cell; the owner is told last, when the cell is settled.
void Consume(ICellController& cell, Find* find, ICellUpgradeOwner* owner) {
    if (find) find->TakeOutOfPlay();
    cell.requFind = FindKinds::None;
    cell.SetState(CellStates::BLOCKED);
    if (owner) owner->FindHasBeenAdded();
}

}  // namespace

void CellControllerUpgrade::CheckState() { SetState(ConsumingState(*this)); }
void CellControllerUpgrade::PlaceFind(Find* find) { Consume(*this, find, upgradeBlock.get()); }

void CellControllerUpgrade::RemoveFind() {
    Forget();
    CheckState();
}

bool CellControllerUpgrade::IsAvailable(const Find& find) const {
    return upgradeBlock && state != CellStates::BLOCKED && requFind != FindKinds::None && find.kind == requFind;
}

void CellControllerUpgrade::ShowRequirement() const {
    if (requFind != FindKinds::None) RecipeBookLink::ShowKind(requFind);
}

void CellControllerTree::CheckState() { SetState(ConsumingState(*this)); }
void CellControllerTree::PlaceFind(Find* find) { Consume(*this, find, upgradeBlock.get()); }

void CellControllerTree::RemoveFind() {
    Forget();
    CheckState();
}

bool CellControllerTree::IsAvailable(const Find& find) const {
    return upgradeBlock && state != CellStates::BLOCKED && find.kind == FindKinds::Pearl;
}
