/*
 * Turns an enemy into a pet by throwing it a fish. Do changes the game state without waiting for
 * the throw: older pets go, the fish leaves the bag, the enemy becomes a pet and the steps are
 * spent. Only the pet's redraw, the refreshed buttons and the Tame report wait for the fish to
 * land.
 */
#include "units/actions/ActionTame.h"

#include "map/ISectorView.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

namespace {
bool IsUntameable(EnemyKinds k) {
    return k == EnemyKinds::SnowSpider || k == EnemyKinds::SnowSpiderRunner || k == EnemyKinds::WizardEvil ||
           k == EnemyKinds::Stump || k == EnemyKinds::ScorpionKing;
}
}  // namespace

bool ActionTame::IsTameTarget(const Sector& s) {
    const Enemy* e = EnemyOn(s);
    return e && IsLiving(s) && !e->properties.isSlave && !e->properties.isTrader && !s.storm.isStorm &&
           !IsUntameable(e->properties.kind);
}

bool ActionTame::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    return s && IsAvForTroll(t) && !s->walkPlace->IsFog() && IsTameTarget(*s);
}

void ActionTame::SetupState() {
    Sector* s = GetSector();
    TargetRuleState(s && IsTameTarget(*s), false);
}

void ActionTame::Do() {
    Sector& s = *GetSector();
    Enemy* target = EnemyOn(s);
    // Leaves before any sound is played or the fish and the steps are used.
    if (!target) return;
    Enemy& enemy = *target;
    ActionWorld::Play(ActionWorld::GetEnemySoundEat(enemy.properties.kind));
    ActionWorld::PlayLater(Sounds::TrollAttack, 0.9f);
    // One pet at a time: every pet tamed before runs away.
    if (ActionWorld::GetSlavesCount() > 0) {
        while (ActionWorld::GetSlavesCount() > 0) ActionWorld::KillSlaves();
        ActionWorld::Message(LocalStrings::MESSAGE_PetRan_h, LocalStrings::MESSAGE_PetRan_d, false);
    }
    const std::vector<FindKinds>& fish = ActionDictionary::Row(ActionTypes::Tame).instruments;
    // The first instrument listed for Tame is the one used up.
    if (!fish.empty()) troll->inventory.DeleteFind(fish.front());
    // Comes after the older pets are driven off; done earlier, the new pet could be counted among
    // them.
    enemy.properties.Slave();
    eng::Handle<Enemy> pet(&enemy);
    eng::Handle<Sector> where(&s);
    // A plain pointer, which the callback uses only after the vorlin handle shows that the walker
    // still exists.
    ITroll* t = troll;
    eng::Handle<TrollWalker> vorlin(t->walker.get());
    const eng::Vec3 to = where->view ? where->view->MapPosition() : eng::Vec3{};
    Walker().MoveFind(Walker().GetTrollMapCoord(), to, [pet, where, t, vorlin] {
        // The fish lands only on the pet it was thrown to, still standing there.
        if (!pet || !where || !vorlin || where->walkPlace->GetEnemy() != pet.get()) return;
        pet->walker.UpdateView();
        ActionWorld::ShowActionsIfSelected(*t);
        ActionWorld::Report(LevelTargetActions::Tame);
    });
    SpendSteps(WalkPrice());
    ActionWorld::CloseActions();
    troll->UpdateView();
}
