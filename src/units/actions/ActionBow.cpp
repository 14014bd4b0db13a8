#include "units/actions/ActionBow.h"

#include "units/actions/ActionShot.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

bool ActionBow::IsLongRange(const ITroll& t) {
    return t.trollType == TrollTypes::SCOUT &&
           (t.inventory.HasFind(FindKinds::Crossbow) || t.inventory.HasFind(FindKinds::PaidKradichGun));
}

bool ActionBow::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    return s && IsAvForTroll(t) && !s->walkPlace->IsFog() && !s->storm.isStorm && IsOpponent(*s, t);
}

void ActionBow::SetupState() {
    Sector* s = GetSector();
    TargetRuleState(s && IsLivingEnemyNotPet(*s), false);
}

void ActionBow::Do() {
    Sector& s = *GetSector();
    if (Enemy* e = FoeOn(s)) e->properties.isStopped = false;
    if (IsType(s, WalkerTypes::Winterella)) ActionWorld::Report(LevelTargetActions::AttackWinterella);
    SpendSteps(troll->inventory.HasFind(FindKinds::Crossbow) ? 2 : 1);
    ActionWorld::Report(LevelTargetActions::Attack);
    ActionWorld::Play(Sounds::TrollAttackBow);
    ActionWorld::PlayLater(Sounds::FightBoom, 0.3f);
    ActionShot::Shoot(*troll, s);
    ActionWorld::CloseActions();
    troll->UpdateView();
}
