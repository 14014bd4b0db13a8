/*
 * Borrows a selection mark from the pool on the first Show and returns it when its hiding has
 * ended.
 */
#include "map/screens/SectorSelectionView.h"

#include "frame/ui/PrefabManager.h"

void SectorSelectionView::Show(SectorViewSelectionTypes type) {
    if (!view && PrefabManager::Instance) view = PrefabManager::Instance->GetSelection(gameObject());
    gameObject()->SetActive(true);
    if (view) view->Show(type);
}

void SectorSelectionView::Hide() {
    if (!view) {
        gameObject()->SetActive(false);
        return;
    }
    view->Hide([this] { SwitchOff(); });
}

void SectorSelectionView::SwitchOff() {
    // A later callback finds the handle already empty and stops here, so one mark is freed once.
    if (!view) return;
    view->gameObject()->SetActive(false);
    if (PrefabManager::Instance) PrefabManager::Instance->FreeSelection(view.get());
    view = nullptr;
}
