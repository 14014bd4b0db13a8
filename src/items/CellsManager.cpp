/*
 * Keeps the list of cells and settles each drop on them. While a find is dragged, active cells
 * check whether they would take it; a drop then moves, exchanges or returns it, and
 * CheckCellsNormalState clears the marks. The list holds handles, so cells destroyed since
 * registration are skipped.
 */
#include "items/CellsManager.h"

#include <unordered_set>

#include "items/CellsAssets.h"
#include "items/Find.h"
#include "items/ICellController.h"

namespace {

bool IsLive(const ICellController& cell) { return cell.IsActiveAndEnabled(); }

}  // namespace

void CellsManager::Initialize() {
    BecomeInstance();
    assets = gameObject()->GetOrAddComponent<CellsAssets>();
    isloaded = true;
}

void CellsManager::AddCellsBelow(const eng::GameObject& root) {
    // Hundreds of cells: a set of those known, not a search of the list for each.
    std::unordered_set<const ICellController*> known;
    for (const auto& h : cells) known.insert(h.get());
    // The insert reports false for a cell already known, so calls over overlapping roots add it
    // once.
    for (ICellController* cell : root.GetComponentsInChildren<ICellController>(true))
        if (known.insert(cell).second) cells.emplace_back(cell);
}

void CellsManager::FindIsDragging(const Find& find) { CheckCellsOnAvailability(find); }

void CellsManager::FindIsDropped() { CheckCellsNormalState(); }

void CellsManager::CheckCellsOnAvailability(const Find& find) {
    for (const auto& h : cells)
        if (ICellController* cell = h.get(); cell && IsLive(*cell)) cell->CheckAvailability(find);
}

void CellsManager::CheckCellsNormalState() {
    for (const auto& h : cells)
        if (ICellController* cell = h.get(); cell && IsLive(*cell)) cell->CheckState();
}

void ReturnFind(Find& find) {
    if (ICellController* old = find.cell.get())
        old->PlaceFind(&find);
    else
        find.TakeOutOfPlay();
}

void CellsManager::FindIsDroppedOnCell(Find* find, ICellController* newCell) {
    if (!find) return;
    ICellController* old = find->cell.get();
    if (!newCell || newCell == old) {
        ReturnFind(*find);
    } else if (newCell->IsFree()) {
        if (newCell->IsAvailable(*find)) {
            // The old cell forgets the find first, so an owner told by either step does not see it
            // in both cells.
            if (old) old->RemoveFind();
            newCell->PlaceFind(find);
        } else {
            // With the old cell gone this ends the find, but its object lasts until the end of the
            // frame, so RefuseDrop can still read it.
            ReturnFind(*find);
            newCell->RefuseDrop(*find);
        }
    } else {
        Find* other = newCell->GetFind();
        // The held find must suit the old cell too; without an old cell it has nowhere to go, so
        // no exchange happens.
        if (old && newCell->IsAvailable() && old->IsAvailable(*other)) {
            // The target first: each placement overwrites what its cell recorded.
            newCell->PlaceFind(find);
            old->PlaceFind(other);
        } else {
            ReturnFind(*find);
            newCell->RefuseDrop(*find);
        }
    }
    CheckCellsNormalState();
}
