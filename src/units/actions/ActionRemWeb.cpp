/*
 * Removes one hindrance per use from the target sector: a web holding another Vorlin, else the
 * sector's web, else its poison. Do follows that order and takes the last case for poison without
 * a test, which holds because IsAvailable demands one of the three.
 */
#include "units/actions/ActionRemWeb.h"

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

namespace {
// Another Vorlin caught in a web stands there.
ITroll* WebbedVorlin(const Sector& s, const ITroll& me) {
    ITroll* other = s.walkPlace->GetTroll();
    return other && other != &me && other->parameters.isWeb ? other : nullptr;
}
}  // namespace

bool ActionRemWeb::IsAddActions(ITroll& t) { return HasScoutActions(t); }

bool ActionRemWeb::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    if (!s || !IsAvForTroll(t) || IsMine(*s, t) || s->storm.isStorm) return false;
    const IWalkPlace& place = *s->walkPlace;
    // With both marks on a free sector, the web goes first and the poison needs a second use.
    const bool emptyMarked = (place.isWeb || place.isPoison) && !place.IsFog() && !place.IsBusyForWalker(*t.walker);
    // A caught Vorlin is enough by itself, even when fog or the busy test makes emptyMarked false.
    return emptyMarked || WebbedVorlin(*s, t);
}

void ActionRemWeb::Do() {
    Sector& s = *GetSector();
    ActionWorld::Play(Sounds::WebRemove);
    if (ITroll* other = WebbedVorlin(s, *troll)) {
        other->parameters.FreeFromWeb(ShowAgainLater());
    } else if (s.walkPlace->isWeb) {
        s.walkPlace->ClearWeb();
        AfterSectorAnimation(s, ShowAgainLater());
    } else {
        s.walkPlace->ClearPoison();
        AfterSectorAnimation(s, ShowAgainLater());
    }
    s.UpdateView();
    ProcessAfterAction();
}
