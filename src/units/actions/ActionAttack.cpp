/*
 * Offers the melee blow on a living den or a living enemy that is no pet, reports it to the
 * campaign and leaves the blow itself to ActionMelee, at the walking price.
 */
#include "units/actions/ActionAttack.h"

#include "units/actions/ActionMelee.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

bool ActionAttack::IsAvailable(ITroll& t) { return IsOpponentInReach(t); }

void ActionAttack::SetupState() {
    Sector* s = GetSector();
    // The witch never shows the button as missing a weapon.
    TargetRuleState(s && (IsLivingEnemyNotPet(*s) || IsLivingDen(*s)), false);
}

void ActionAttack::Do() {
    Sector& s = *GetSector();
    if (IsType(s, WalkerTypes::Winterella)) ActionWorld::Report(LevelTargetActions::AttackWinterella);
    // The enemy's stop is lifted before the blow is struck.
    if (Enemy* e = EnemyOn(s)) e->properties.isStopped = false;
    ActionWorld::Report(LevelTargetActions::Attack);
    ActionMelee::Strike(*troll, s, WalkPrice());
}
