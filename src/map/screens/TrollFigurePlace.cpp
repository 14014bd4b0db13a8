/*
 * Gives the map's views access to the trolls' figures through TrollWalkerView; a troll without a
 * figure is passed over.
 */
#include "map/screens/TrollFigurePlace.h"

#include "units/kinds/TrollTypes.h"
#include "units/screens/TrollWalkerView.h"
#include "units/TrollsManager.h"

// Trolls the manager does not have are left out, so the list may be shorter than four, and it is
// empty without a manager.
std::vector<ITroll*> TrollFigurePlace::Vorlins() {
    std::vector<ITroll*> out;
    if (!TrollsManager::Instance) return out;
    for (TrollTypes t : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
        if (ITroll* troll = TrollsManager::Instance->GetTroll(t)) out.push_back(troll);
    return out;
}

void TrollFigurePlace::Hide(ITroll& troll) {
    if (auto* f = TrollWalkerView::Of(troll)) f->Hide();
}

void TrollFigurePlace::Show(ITroll& troll) {
    if (auto* f = TrollWalkerView::Of(troll)) f->Show();
}

void TrollFigurePlace::PutAt(ITroll& troll, eng::GameObject* place) {
    auto* f = TrollWalkerView::Of(troll);
    if (!f || !place) return;
    f->SetWalkPlace(place);
    f->MoveToStartPositionNoStep();
}
