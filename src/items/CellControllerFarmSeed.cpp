/*
 * A seed from elsewhere and a grown find both start the garden first; the seed is then consumed,
 * the grown find kept.
 */
#include "items/CellControllerFarmSeed.h"

#include "items/CellController.h"
#include "items/Find.h"

void CellControllerFarmSeed::PlaceFind(Find* find) {
    if (!find) return;
    if (find->cell.get() == this) {
        Place(find);
        CheckState();
        return;
    }
    if (garden) garden->PlaceSeed(find->kind);
    Place(find);
    ICellController::DestroyFind();
    SetState(CellStates::BLOCKED);
}

void CellControllerFarmSeed::RemoveFind() {
    Forget();
    CheckState();
}

bool CellControllerFarmSeed::IsAvailable(const Find& find) const {
    return garden && state != CellStates::BLOCKED && IsFree() && find.seed && OriginOf(find) != CellTypes::Farm;
}

void CellControllerFarmSeed::GrowFind(Find* find) {
    if (!find) return;
    // PlaceSeed clears the garden's cells, so it comes before Place; the other way round the new
    // find would be cleared too.
    if (garden) garden->PlaceSeed(find->kind);
    Place(find);
    SetState(CellStates::BUSY);
}
