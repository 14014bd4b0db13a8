/*
 * Turns a cell's find into the number a save keeps, and such a number back into a newly made find,
 * so only the kind is carried over.
 */
#include "village/RoomCells.h"

#include "items/Find.h"
#include "items/FindsManager.h"
#include "items/ICellController.h"

int SavedKindOf(const ICellController* cell) {
    const Find* held = cell ? cell->GetFind() : nullptr;
    return static_cast<int>(held ? held->kind : FindKinds::None);
}

void RestoreCell(ICellController* cell, int savedKind) {
    if (!cell) return;
    cell->DestroyFind();
    // The old find is destroyed by now, so without a manager nothing replaces it.
    if (savedKind == static_cast<int>(FindKinds::None) || !FindsManager::Instance) return;
    cell->PlaceFind(FindsManager::Instance->CreateFind(static_cast<FindKinds>(savedKind)));
}
