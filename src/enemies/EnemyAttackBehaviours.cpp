/*
 * Runs the three blows of an enemy, each split around an animation. `Do` checks the target,
 * remembers it, pays for the blow where it has a price and starts the clip through the processor;
 * the later callbacks apply the result. Since the map may change while a clip runs, melee and
 * grenade keep the walker they aimed at and look it up again before hurting it.
 */
#include "enemies/EnemyAttackBehaviours.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "enemies/EnemyActionsProcessor.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/WorldManager.h"
#include "units/BattleManager.h"
#include "units/ITroll.h"
#include "units/actions/ActionWorld.h"

namespace {
// Above the power of every row in the enemy dictionary (1 to 3), while a throw takes only 1 point.
constexpr int kMeleePrice = 10;
constexpr int kRangePrice = 1;
constexpr int kAssaultHurt = 20;
constexpr float kFightSoundDelay = 0.3f;
constexpr float kCrashSoundDelay = 0.4f;

BattleManager* Battle() { return MapManager::Instance ? MapManager::Instance->battleManager : nullptr; }

// The walkers whose fight with an enemy the attacking enemy resolves itself.
bool IsResolvedByAttacker(WalkerTypes t) {
    return t == WalkerTypes::Enemy || t == WalkerTypes::PeasantMale || t == WalkerTypes::PeasantFemale ||
           t == WalkerTypes::Winterella;
}

// Null for a missing sector, an empty one, a dead walker or the enemy itself.
IMapWalker* LiveWalkerOn(Sector* s, const IMapWalker& self) {
    IMapWalker* w = s ? s->walkPlace->walker.get() : nullptr;
    return w && w != &self && w->IsAlive() ? w : nullptr;
}

// The walker kept at the start of a blow, when it still stands alive on the sector.
IMapWalker* SameWalkerOn(Sector* s, const IMapWalker& self, const eng::Handle<IMapWalker>& kept) {
    // A walker that stepped onto the sector during the clip is not the kept one and takes no blow.
    IMapWalker* w = LiveWalkerOn(s, self);
    return w && w == kept.get() ? w : nullptr;
}
}  // namespace

void EnemyAttackBehaviour::Do(Sector* target) {
    Sector* own = enemy->walker.GetSector();
    IMapWalker* opponent = LiveWalkerOn(target, enemy->walker);
    // The opponent left or died before the blow: nothing to strike, the turn ends.
    if (!own || !opponent) {
        processor->FinishTurn();
        return;
    }
    ActionWorld::PlayLater(Sounds::FightBoom, kFightSoundDelay);
    sector = target;
    this->opponent = opponent;
    ClearFog(target);
    CheckFrozenVorlin(*target);
    // The state is complete before the clip starts, because without animations the processor goes
    // on at once and `Finish` may run inside the last call.
    isMyStep = true;
    enemy->properties.SpendPower(kMeleePrice);
    ActionWorld::CenterMap(*target);
    processor->PlayAttackWalker(target);
}

void EnemyAttackBehaviour::Meet() {
    if (!isMyStep) return;
    if (IMapWalker* other = SameWalkerOn(sector.get(), enemy->walker, opponent))
        other->PlayReflectionAttackOnSector(enemy->walker.GetSector());
}

void EnemyAttackBehaviour::Answer(Sector* attacker) {
    // With the flag down `Meet` does nothing and `Finish` skips the battle, so an answer is never
    // answered in turn. It costs no power either.
    isMyStep = false;
    sector = attacker;
    processor->PlayAttackWalker(attacker);
}

void EnemyAttackBehaviour::Finish() {
    // A Vorlin is not among the walkers resolved here; its own answer settles that fight.
    if (isMyStep)
        if (IMapWalker* other = SameWalkerOn(sector.get(), enemy->walker, opponent);
            other && IsResolvedByAttacker(other->walkerType)) {
            if (BattleManager* battle = Battle()) battle->ProcessBattle(enemy->walker, *other, false);
            ProcessBattleResult(*other);
        }
    // Cleared before the walk back, which may end at once and lead into the next step; clearing
    // later could wipe the state of a new blow.
    isMyStep = false;
    opponent.reset();
    processor->PlayGoToSectorAfterAttack();
}

void EnemyAttackBehaviour::CheckFrozenVorlin(Sector& target) const {
    if (ITroll* t = target.walkPlace->GetTroll(); t && t->parameters.isFrozen) t->parameters.Unfroze();
}

void EnemyAttackBehaviour::ProcessBattleResult(IMapWalker& walker) { ActionWorld::CheckDeathOf(walker); }

void EnemyAttackRangeBehaviour::Do(Sector* target) {
    Sector* own = enemy->walker.GetSector();
    IMapWalker* aimed = LiveWalkerOn(target, enemy->walker);
    if (!own || !aimed) {
        processor->FinishTurn();
        return;
    }
    sector = target;
    this->target = aimed;
    ClearFog(target);
    isMyStep = true;
    enemy->properties.SpendPower(kRangePrice);
    ActionWorld::CenterMap(*own);
    processor->ThrowGrenade(target);
}

void EnemyAttackRangeBehaviour::Land() {
    if (IMapWalker* hit = SameWalkerOn(sector.get(), enemy->walker, target)) {
        if (BattleManager* battle = Battle()) battle->ProcessRangeAttack(*enemy, *hit);
        // The battle's own check covers every other walker.
        if (dynamic_cast<EnemyWalker*>(hit)) ActionWorld::CheckDeathOf(*hit);
    }
    // As in the melee, the throw is closed before the next step is asked for, since that step may
    // be another throw.
    target.reset();
    Finish();
    processor->ContinueTurn();
}

void EnemyAttackVillageBehaviour::Do(Sector*) { Do(); }

void EnemyAttackVillageBehaviour::Do() {
    Sector* village = MapManager::Instance && MapManager::Instance->sectorsStructure
                          ? MapManager::Instance->sectorsStructure->GetCentralSector()
                          : nullptr;
    if (!village) {
        processor->FinishTurn();
        return;
    }
    sector = village;
    ActionWorld::PlayLater(Sounds::BuildingCrash, kCrashSoundDelay);
    processor->PlayAttackVillage(village);
}

void EnemyAttackVillageBehaviour::Finish() {
    EnemyProperties& p = enemy->properties;
    // Never goes below zero: 60 health becomes 40, and 10 becomes 0. The village is told only
    // after the loss.
    p.health = std::max(0, p.health - kAssaultHurt);
    if (WorldManager::Instance) WorldManager::Instance->village.ProcessEnemyAttack(enemy);
}
