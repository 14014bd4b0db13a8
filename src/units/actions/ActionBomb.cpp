/*
 * Pays for the throw at once, with one step and the bomb, and deals the damage in Explode when the
 * flight ends. Without a figure the flight ends inside the PlayBomb call.
 */
#include "units/actions/ActionBomb.h"

#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

bool ActionBomb::IsAvailable(ITroll& t) { return IsOpponentInReach(t); }

void ActionBomb::Do() {
    Sector& s = *GetSector();
    ActionWorld::Play(Sounds::CellPutDown);
    SpendSteps(1);
    troll->UpdateView();
    troll->inventory.DeleteFind(FindKinds::QuartzBomb);
    if (Enemy* e = FoeOn(s)) e->properties.isStopped = false;
    // Each throw keeps its own target: the explosion lands on the foe that stood there, if it
    // still does, once the bomb has flown.
    eng::Handle<IMapWalker> foe(WalkerOn(s));
    // Handles turn empty when their object is destroyed, so a foe or sector lost during the flight
    // makes the callback do nothing.
    eng::Handle<Sector> where(&s);
    ITroll* thrower = troll;
    troll->walker->PlayBomb(troll->walker->GetSector(), &s, [thrower, foe, where] {
        if (foe && where) Explode(*thrower, *where, *foe);
    });
}

void ActionBomb::Explode(ITroll& troll, Sector& target, IMapWalker& foe) {
    // If the foe has moved away, nobody is hurt, not even a newcomer on the sector; the bomb stays
    // spent.
    if (WalkerOn(target) != &foe) return;
    const sFindWeapon* bomb =
        FindsManager::Instance ? FindsManager::Instance->dictionary->GetSFindWeapon(FindKinds::QuartzBomb) : nullptr;
    // Without a weapon row the damage is 0, yet the steps below still run.
    const int amount = bomb ? bomb->explosion : 0;
    foe.Hurt(amount);
    foe.ShowMovingMessage(PopUpMessageType::Health, -amount, 0.0f);
    foe.UpdateView();
    if (FoeOn(target))
        ActionWorld::CheckDeath(*FoeOn(target));
    else if (IsType(target, WalkerTypes::Den) && !foe.IsAlive())
        foe.CheckDead();
    ActionWorld::ShowActionsIfSelected(troll);
}
