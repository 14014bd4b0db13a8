/*
 * Moves the Vorlin to the target sector after IsAvailable has ruled out its own sector, hazards,
 * occupants and unfit ground. Do repeats none of these tests, and checks the map event last, once
 * the Vorlin has been sent on its way.
 */
#include "units/actions/ActionGo.h"

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

bool ActionGo::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    if (!s || !IsAvForTroll(t) || IsMine(*s, t)) return false;
    const IWalkPlace& place = *s->walkPlace;
    // A web runner crosses webs, but a Scout never walks onto one.
    if (place.isWeb && !(t.IsWebRunner() && t.trollType != TrollTypes::SCOUT)) return false;
    if (place.isPoison || place.IsFog() || s->storm.isStorm) return false;
    if (place.IsBusyForWalker(*t.walker)) return false;
    if (!s->surface.IsAvForVorlinMoving()) return false;
    // A foe still dying blocks the step even when the busy test above lets it pass.
    const Enemy* foe = FoeOn(*s);
    return !(foe && ActionWorld::IsDying(*foe));
}

void ActionGo::Do() {
    Sector* s = GetSector();
    ActionWorld::Play(Sounds::TrollStep);
    Walker().GoToSector(s);
    ProcessAfterAction();
    ActionWorld::CloseActions();
    ActionWorld::Report(LevelTargetActions::GoToSector);
    CheckMapEvent();
}
