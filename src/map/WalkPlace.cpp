/*
 * Holds one walker and, after the base turn, decides whether fog covers the sector again. A living
 * Vorlin stepping in zeroes the counter this decision reads.
 */
#include "map/WalkPlace.h"

#include "frame/base/Settings.h"
#include "map/Sector.h"

void WalkPlace::AddWalker(IMapWalker& w) {
    walker = &w;
    // A dead Vorlin put back on its sector by a load keeps no watch there.
    if (w.walkerType == WalkerTypes::Troll && w.IsAlive()) timeWithoutTroll = 0;
}

void WalkPlace::ClearWalker(const IMapWalker&) { walker.reset(); }

bool WalkPlace::IsBusyForWalker(const IMapWalker& forWalker) const {
    const IMapWalker* here = walker.get();
    // Neither the asking walker itself nor a dead one blocks the place.
    return here && here != &forWalker && here->IsAlive();
}

void WalkPlace::ProcessTurn() {
    IWalkPlace::ProcessTurn();
    if (IsFogReturning()) state = SectorStates::IsFog;
}

bool WalkPlace::IsFogReturning() const {
    return !isTrap && timeWithoutTroll >= Settings::daysTillFogWithoutTroll && sector->position.radius > 1 &&
           !sector->storm.isStorm && !isTorch && !isTorchCrystal;
}
