/*
 * Picks the object under which each Vorlin's figure stands in the village, and rearranges the
 * figures when one is selected or the selection closes.
 */
#include "map/screens/SectorViewWalkPlace.h"

#include "map/screens/TrollFigurePlace.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"

eng::GameObject* SectorViewVillageWalkPlace::GetParentPlaceForWalker(const IMapWalker& walker) {
    const auto* w = dynamic_cast<const TrollWalker*>(&walker);
    eng::GameObject* place = nullptr;
    if (w) switch (w->troll->trollType) {
            case TrollTypes::FINDER: place = placeForFinder; break;
            case TrollTypes::WARRIOR: place = placeForWarrior; break;
            case TrollTypes::SCOUT: place = placeForScout; break;
            case TrollTypes::PRINCESS: place = placeForPrincess; break;
            default: break;
        }
    // Walkers that are not TrollWalkers, other troll types and places left unset all fall back to
    // the village object itself.
    return place ? place : gameObject();
}

void SectorViewVillageWalkPlace::ShowSelection(ITroll& troll) {
    for (ITroll* t : TrollFigurePlace::Vorlins())
        if (t->walker->IsAtVillage()) TrollFigurePlace::Hide(*t);
    // Shown after the loop, which hides the selected Vorlin too if it is at the village.
    TrollFigurePlace::Show(troll);
    TrollFigurePlace::PutAt(troll, placeForWarrior ? placeForWarrior : gameObject());
}

void SectorViewVillageWalkPlace::CloseSelection() {
    for (ITroll* t : TrollFigurePlace::Vorlins()) {
        // Dead Vorlins are skipped, so closing the selection does not bring their figures back.
        if (!t->walker->IsAtVillage() || t->parameters.IsDead()) continue;
        TrollFigurePlace::Show(*t);
        TrollFigurePlace::PutAt(*t, GetParentPlaceForWalker(*t->walker));
    }
}
