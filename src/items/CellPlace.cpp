/*
 * Keeps a find's cell link and scene parent in step with the place that holds it.
 */
#include "items/CellPlace.h"

#include "items/Find.h"

void CellPlace::Initialize(ICellController* owner) {
    cellController = owner;
    DestroyFind();
}

void CellPlace::PlaceFind(Find* placed) {
    if (!placed) return;
    // A find held before is dropped from the handle but not destroyed, so an exchange can
    // overwrite it.
    find = placed;
    placed->SetCell(cellController);
    eng::GameObject* o = placed->gameObject();
    o->SetParent(gameObject(), false);
    o->SetLocalPosition(startPositionOfFind);
    o->SetLocalScale({1, 1, 1});
}

void CellPlace::DestroyFind() {
    if (Find* held = find.get()) held->TakeOutOfPlay();
    find.reset();
}
