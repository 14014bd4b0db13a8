/*
 * Fires a shot through ActionShot at a living enemy that is no pet; unlike the melee attack, it
 * does not offer a den as a target.
 */
#include "units/actions/ActionBow.h"

#include "units/actions/ActionShot.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

bool ActionBow::IsLongRange(const ITroll& t) {
    return t.trollType == TrollTypes::SCOUT &&
           (t.inventory.HasFind(FindKinds::Crossbow) || t.inventory.HasFind(FindKinds::PaidKradichGun));
}

bool ActionBow::IsAvailable(ITroll& t) { return IsOpponentInReach(t); }

void ActionBow::SetupState() {
    Sector* s = GetSector();
    TargetRuleState(s && IsLivingEnemyNotPet(*s), false);
}

void ActionBow::Do() {
    Sector& s = *GetSector();
    if (Enemy* e = FoeOn(s)) e->properties.isStopped = false;
    if (IsType(s, WalkerTypes::Winterella)) ActionWorld::Report(LevelTargetActions::AttackWinterella);
    // The bag decides the price, not the weapon fired: a Vorlin carrying both a crossbow and a
    // sling pays 2 steps.
    SpendSteps(troll->inventory.HasFind(FindKinds::Crossbow) ? 2 : 1);
    ActionShot::Fire(*troll, s, Sounds::TrollAttackBow);
}
