/*
 * Strikes a sector from afar with the wand, taking one of two paths by whether a storm stands
 * there. Both end in ActionShot, and Do relies on IsAvailable having found a sector.
 */
#include "units/actions/ActionFireball.h"

#include "units/actions/ActionShot.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

bool ActionFireball::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    if (!s || !IsAvForTroll(t) || s->walkPlace->IsFog()) return false;
    // A storm skips the opponent test: on such a sector the sun wand decides.
    if (s->storm.isStorm) return t.inventory.HasFind(FindKinds::SunMagigWand);
    return IsOpponent(*s, t);
}

void ActionFireball::SetupState() {
    Sector* s = GetSector();
    TargetRuleState(s && IsLivingEnemyNotPet(*s), true);
}

void ActionFireball::Do() {
    Sector& s = *GetSector();
    if (s.storm.isStorm) {
        SpendSteps(kStormCost);
        ActionWorld::CloseActions();
        troll->UpdateView();
        // Calls Shoot, not Fire: no attack report, sound or boom.
        ActionShot::Shoot(*troll, s, true);
        return;
    }
    if (IsType(s, WalkerTypes::Winterella))
        ActionWorld::Report(LevelTargetActions::AttackWinterella);
    else if (Enemy* e = EnemyOn(s))
        e->properties.isStopped = true;
    SpendSteps(1);
    ActionShot::Fire(*troll, s, Sounds::ActionClearFog, true);
}
