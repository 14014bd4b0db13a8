/*
 * Lifts the fog from the target sector, then lets whoever is found there choose one of four
 * endings. The tests run in order: those who stop the walk, opponents, other walkers, then an
 * empty sector, which is the only case where the Vorlin moves.
 */
#include "units/actions/ActionGoToFog.h"

#include "units/actions/ActionMelee.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

namespace {
bool StopsTheWalk(const Sector& s) {
    return IsType(s, WalkerTypes::PeasantMale) || IsType(s, WalkerTypes::PeasantFemale) ||
           IsType(s, WalkerTypes::Trader) || IsType(s, WalkerTypes::EvilWizard);
}
}  // namespace

bool ActionGoToFog::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    if (!s || !IsAvForTroll(t) || IsMine(*s, t)) return false;
    // Web, poison, storm and occupants are not looked at here; Do meets the occupants after the
    // fog has lifted.
    return s->walkPlace->IsFog() && !t.inventory.HasFind(FindKinds::RangerCoat) && s->surface.IsAvForVorlinMoving();
}

void ActionGoToFog::Do() {
    Sector& s = *GetSector();
    s.walkPlace->ClearFog();
    s.UpdateView();
    // Tested before the opponent check, so none of these four types is struck from here.
    if (StopsTheWalk(s)) {
        ActionWorld::Play(Sounds::ActionClearFog);
        ClearFogThen(s, ShowAgainLater());
        s.UpdateView();
        ProcessAfterAction();
        return;
    }
    if (IsOpponent(s, *troll)) {
        ActionWorld::Report(LevelTargetActions::Attack);
        ActionWorld::Play(Sounds::ActionClearFog);
        // Strike takes the price and closes the buttons itself, so ProcessAfterAction is not
        // called on this path.
        ActionMelee::Strike(*troll, s, WalkPrice());
        return;
    }
    // Someone else who stays there (a pet, a dying enemy, a fading den) keeps the Vorlin where it
    // is, at the same price.
    if (WalkerOn(s)) {
        ActionWorld::Play(Sounds::ActionClearFog);
        ProcessAfterAction();
        ShowActionsForTrollIfSelected();
        return;
    }
    CheckMapEvent();
    ActionWorld::Play(Sounds::ActionClearFog);
    ActionWorld::Play(Sounds::TrollStep);
    Walker().GoToSector(&s);
    ProcessAfterAction();
    ActionWorld::Report(LevelTargetActions::GoToSector);
}
