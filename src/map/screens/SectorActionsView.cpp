/*
 * Borrows a panel of action buttons from the pool when a sector's actions are to be shown, and
 * gives it back once the panel reports that it has closed. Setup stores the sector that
 * InitializePrefab passes to the panel, so it has to run before ShowActions.
 */
#include "map/screens/SectorActionsView.h"

#include "frame/ui/PrefabManager.h"
#include "map/screens/SectorActionsPrefab.h"

void SectorActionsView::Initialize() {
    if (actionsPrefab) actionsPrefab->Initialize();
}

void SectorActionsView::Setup(Sector* s) {
    sector = s;
    if (actionsPrefab) actionsPrefab->Setup(s);
}

void SectorActionsView::ShowActions(ITroll* troll) {
    InitializePrefab();
    if (actionsPrefab) actionsPrefab->ShowActions(troll);
}

void SectorActionsView::ShowActions(ITroll* troll, ActionTypes actionType) {
    InitializePrefab();
    if (actionsPrefab) actionsPrefab->ShowActions(troll, actionType);
}

void SectorActionsView::InitializePrefab() {
    // A panel still held is used again, so showing twice without a close in between borrows once.
    if (!actionsPrefab && PrefabManager::Instance) actionsPrefab = PrefabManager::Instance->GetActions(gameObject());
    if (!actionsPrefab) return;
    actionsPrefab->Setup(sector);
    actionsPrefab->gameObject()->SetActive(true);
}

void SectorActionsView::CloseActions() {
    if (actionsPrefab) actionsPrefab->CloseActions([this] { FreePrefab(); });
}

void SectorActionsView::FreePrefab() {
    if (!actionsPrefab) return;
    actionsPrefab->gameObject()->SetActive(false);
    // With isNeedToFreePrefab off the panel is only hidden and stays held for the next
    // ShowActions.
    if (!isNeedToFreePrefab) return;
    if (PrefabManager::Instance) PrefabManager::Instance->FreeAction(actionsPrefab.get());
    actionsPrefab = nullptr;
}
