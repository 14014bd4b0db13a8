/*
 * Changes what a simple cell holds first and settles its state afterwards. Recipe cells then tell
 * their table, so it recomputes from the settled cell.
 */
#include "items/CellController.h"

#include "items/CellPlace.h"
#include "items/Find.h"

CellTypes OriginOf(const Find& find) {
    // The handle outlives RemoveFind, so a find lifted out still counts as coming from its last
    // cell while that cell exists.
    ICellController* holder = find.cell.get();
    return holder ? holder->cellType : CellTypes::Inventory;
}

void CellController::PlaceFind(Find* find) {
    Place(find);
    CheckState();
}

void CellController::RemoveFind() {
    Forget();
    CheckState();
}

bool CellController::IsAvailable(const Find& find) const {
    CellTypes origin = OriginOf(find);
    if (origin == CellTypes::Market || state == CellStates::BLOCKED) return false;
    // A farm find is refused by a BUSY cell, while one from an Inventory cell passes even there,
    // as an exchange needs.
    return origin != CellTypes::Farm || state != CellStates::BUSY;
}

void CellControllerRecipe::CheckState() { SetState(IsFree() ? CellStates::FREE : HoldingState()); }

void CellControllerRecipe::PlaceFind(Find* find) {
    Place(find);
    CheckState();
    if (table) table->UpdateState();
}

void CellControllerRecipe::RemoveFind() {
    Forget();
    CheckState();
    if (table) table->UpdateState();
}

bool CellControllerRecipe::IsAvailable(const Find&) const { return table && !table->IsCrafting() && !table->IsClosed(); }

void CellControllerFarmProduce::CheckState() { SetState(IsFree() ? CellStates::BLOCKED : HoldingState()); }

void CellControllerFarmProduce::PlaceFind(Find* find) {
    Place(find);
    SetState(CellStates::BUSY);
}

void CellControllerFarmProduce::RemoveFind() {
    Forget();
    CheckState();
}

void CellControllerFarmProduce::DestroyFind() {
    if (cellPlace) cellPlace->DestroyFind();
    CheckState();
}
