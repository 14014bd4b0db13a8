/*
 * Removes one light from the sector per press, the plain torch before the crystal one, then
 * redraws the sector and shows the buttons again without spending steps.
 */
#include "units/actions/ActionUnTorch.h"

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

bool ActionUnTorch::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    return s && IsAvForTroll(t) && (s->walkPlace->isTorch || s->walkPlace->isTorchCrystal) &&
           actiontargets::IsMine(*s, t);
}

void ActionUnTorch::Do() {
    Sector& s = *GetSector();
    if (s.walkPlace->isTorch)
        s.walkPlace->DelTorch();
    else
        s.walkPlace->DelTorchCrystal();
    s.UpdateView();
    ActionWorld::ShowActionsForCurrentTroll();
}
