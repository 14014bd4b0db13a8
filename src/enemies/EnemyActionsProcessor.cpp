/*
 * Carries out the steps the AI chooses and decides whether the turn goes on, ends, or ends with
 * the enemy leaving the map. Behaviours change the game state, while Play runs the matching clip
 * and continues from its callback, or at once when there is no figure. isMyStep tells an own turn
 * from a clip played outside it, isDying_ blocks further steps once the enemy is on its way out,
 * and clip_ lets late callbacks be recognised and dropped.
 */
#include "enemies/EnemyActionsProcessor.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyRegenerationProcessor.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "units/BattleManager.h"
#include "units/actions/ActionWorld.h"

namespace {
using Done = IEnemyAnimations::Done;

EnemiesWalkersManager* Roster() {
    if (!MapManager::Instance || !MapManager::Instance->walkersManager) return nullptr;
    return MapManager::Instance->walkersManager->GetEnemyManager();
}

// The processor of a live enemy still on the map.
EnemyActionsProcessor* ProcessorOf(const eng::Handle<Enemy>& h) {
    Enemy* e = h.get();
    return e && !e->isRemoved ? e->walker.actionProcessor.get() : nullptr;
}
}  // namespace

EnemyActionsProcessor::EnemyActionsProcessor(Enemy& owner) : enemy(&owner) {
    ai = std::make_unique<EnemyAI>(owner, *this);
    // Every behaviour needs its owner and this processor before the first step, so a new one must
    // be added to this list too.
    for (IEnemyStepBehaviour* b : std::initializer_list<IEnemyStepBehaviour*>{
             &go, &attack, &changeSector, &collect, &attackVillage, &web, &createChild, &skip, &attackRange})
        b->Setup(owner, *this);
}

// Covers the time between the start of the death clip and the removal, when the enemy is still on
// the roster but must take no step.
bool EnemyActionsProcessor::IsGone() const { return enemy->isRemoved || isDying_; }

void EnemyActionsProcessor::ProcessTurn() {
    // Clips left over from before this turn end into nothing from now on.
    ++clip_;
    isMyStep = true;
    if (enemy->isRemoved) return;
    if (enemy->properties.IsDead()) {
        // Its death ends the turn.
        CheckDeath(false);
        return;
    }
    ai->SelectNextStep();
}

void EnemyActionsProcessor::ContinueTurn() {
    // Outside the own turn, as after a spawn walk, there is no turn to continue.
    if (!isMyStep || IsGone()) return;
    if (enemy->properties.IsDead()) {
        CheckDeath(false);
        return;
    }
    ai->SelectNextStep();
}

void EnemyActionsProcessor::FinishTurn() {
    if (!isMyStep) return;
    // Cleared before the walker is told, so a repeated call returns above and the end of the turn
    // is reported once.
    isMyStep = false;
    EnemyRegenerationProcessor::Process(*enemy);
    enemy->walker.FinishTurn();
}

void EnemyActionsProcessor::FinishTurnAndLeave() {
    // No regeneration: it leaves with the health the step left it.
    const bool wasMyStep = isMyStep;
    // Cleared before the removal, so nothing called from there can end the turn a second time; the
    // saved value decides whether the walker still has to report.
    isMyStep = false;
    if (MapManager::Instance && MapManager::Instance->walkersManager)
        MapManager::Instance->walkersManager->DestroyEnemy(enemy);
    // The walker outlives the removal until the end of the frame.
    if (wasMyStep) enemy->walker.FinishTurn();
}

void EnemyActionsProcessor::ChangeSector(Sector* sector) {
    changeSector.Do(sector);
    FinishTurn();
}

void EnemyActionsProcessor::CollectResource() {
    collect.Do();
    FinishTurn();
}

void EnemyActionsProcessor::Web() {
    web.Do();
    if (enemy->properties.IsDead()) FinishTurnAndLeave();
    else FinishTurn();
}

void EnemyActionsProcessor::Skip(Sector* sector) {
    skip.Do(sector);
    FinishTurn();
}

void EnemyActionsProcessor::CreateChild() {
    createChild.Do();
    // Unlike the steps above, this one does not end the turn: the AI chooses again.
    ContinueTurn();
}

void EnemyActionsProcessor::FinishGoToSectorAnimation(bool isAfterAttack) {
    // The arrival is settled before death is checked. A death found in the next calls sets
    // isDying_, so the IsGone test below keeps a dying enemy from the trap and from another step.
    go.Finish();
    CheckDeath(isAfterAttack);
    enemy->walker.CheckFinishGoToSector();
    if (enemy->walker.IsNeedToDestroyAfterFinishGoToSector()) PlayDie();
    if (!isMyStep || IsGone()) return;
    const Sector* here = enemy->walker.GetSector();
    // WizardEvil and slaves walk over traps unharmed by this check. If the trap kills,
    // ContinueTurn returns at once because the enemy is already gone.
    if (here && here->walkPlace->isTrap && enemy->properties.kind != EnemyKinds::WizardEvil && !enemy->properties.isSlave)
        CatchInTrap();
    ContinueTurn();
}

void EnemyActionsProcessor::FinishAttackVillage() {
    if (IsGone()) return;
    attackVillage.Finish();
    // Whatever health is left, the enemy leaves the map.
    isDying_ = true;
    FinishTurnAndLeave();
}

void EnemyActionsProcessor::CheckDeath(bool isAfterAttack) {
    if (enemy->isRemoved) return;
    if (enemy->properties.IsDead()) {
        // A surface change still running on its sector is cancelled before the enemy falls.
        if (Sector* s = enemy->walker.GetSector(); s && s->changeSurfaceProcessor.isChanging)
            s->changeSurfaceProcessor.CancellChange();
        PlayDie();
    } else if (isAfterAttack && !isDying_) {
        // A figure plays the sound with its win.
        IEnemyAnimations* a = enemy->animations.get();
        if (EnemiesWalkersManager* roster = Roster(); roster && !a)
            ActionWorld::Play(roster->GetEnemySoundWin(enemy->properties.kind));
        if (a) a->PlayWin();
    }
}

void EnemyActionsProcessor::CatchInTrap() {
    Sector* here = enemy->walker.GetSector();
    if (!here) return;
    ActionWorld::CenterMap(*here);
    here->walkPlace->CatchInTrap();
    if (BattleManager* battle = MapManager::Instance ? MapManager::Instance->battleManager : nullptr)
        battle->ProcessEnemyInTrap(*enemy);
    // Passing true lets an enemy that survives the trap play its win.
    CheckDeath(true);
}

IEnemyAnimations::Done EnemyActionsProcessor::Guarded(uint64_t id, Then then) {
    // The callback holds a handle, not this pointer, since the enemy may be destroyed before the
    // clip ends.
    eng::Handle<Enemy> owner(enemy);
    return [owner, id, then] {
        EnemyActionsProcessor* p = ProcessorOf(owner);
        // Only the newest clip counts: if clip 4 is followed by clip 5, the end of 4 finds clip_
        // at 5 and does nothing. A dying enemy ignores both.
        if (p && p->clip_ == id && !p->isDying_) then(*p);
    };
}

void EnemyActionsProcessor::Play(const Clip& clip, Then then, Then met) {
    if (IsGone()) return;
    // Both callbacks share one number, so a clip started from the meeting makes the end of this
    // one stale.
    const uint64_t id = ++clip_;
    Done meeting = met ? Guarded(id, met) : nullptr;
    Done done = Guarded(id, then);
    if (IEnemyAnimations* a = enemy->animations.get()) {
        clip(*a, std::move(meeting), std::move(done));
        return;
    }
    // Without a figure the same callbacks run within this call, in the order a clip would give
    // them: meeting first, then the end.
    if (meeting) meeting();
    done();
}

void EnemyActionsProcessor::PlayDie() {
    if (isDying_ || enemy->isRemoved) return;
    // Set before the clip starts, so a second call cannot start another death.
    isDying_ = true;
    IEnemyAnimations* figure = enemy->animations.get();
    // A figure plays the sound with its fall.
    if (EnemiesWalkersManager* roster = Roster(); roster && !figure)
        ActionWorld::Play(roster->GetEnemySoundDeath(enemy->properties.kind));
    eng::Handle<Enemy> owner(enemy);
    // This callback does not go through Guarded, which would reject it because isDying_ is set. It
    // also survives the new clip number of a turn that begins during the fall, and then ends that
    // turn.
    IEnemyAnimations::Done fadedOut = [owner] {
        EnemyActionsProcessor* p = ProcessorOf(owner);
        if (!p) return;
        p->enemy->properties.isFinallyDead = true;
        p->FinishTurnAndLeave();
    };
    if (figure) figure->PlayDie(std::move(fadedOut));
    else fadedOut();
}

void EnemyActionsProcessor::PlayGoToSector(bool isChangeLook, bool isFast) {
    // The walk has no meeting moment, so that argument stays unused; the false tells the arrival
    // that no win is to be played.
    Play([isChangeLook, isFast](IEnemyAnimations& a, Done, Done d) { a.PlayGoToSector(isChangeLook, isFast, std::move(d)); },
         [](EnemyActionsProcessor& p) { p.FinishGoToSectorAnimation(false); });
}

void EnemyActionsProcessor::PlayGoToSectorAfterAttack() {
    // Same arrival as a plain walk, but the true makes a surviving enemy play its win.
    Play([](IEnemyAnimations& a, Done, Done d) { a.PlayGoToSectorAfterAttack(std::move(d)); },
         [](EnemyActionsProcessor& p) { p.FinishGoToSectorAnimation(true); });
}

void EnemyActionsProcessor::PlayAttackWalker(Sector* target) {
    // Its own blow brings the camera to the opponent first, and the opponent answers once it is
    // there; its answer to a blow does neither.
    const bool isNeedToCenter = attack.isMyStep;
    Play([target, isNeedToCenter](IEnemyAnimations& a, Done met, Done d) {
        a.PlayAttackWalker(target, isNeedToCenter, std::move(met), std::move(d));
    },
         [](EnemyActionsProcessor& p) { p.attack.Finish(); }, [](EnemyActionsProcessor& p) { p.attack.Meet(); });
}

void EnemyActionsProcessor::ThrowGrenade(Sector* target) {
    Play([target](IEnemyAnimations& a, Done, Done d) { a.ThrowGrenade(target, std::move(d)); },
         [](EnemyActionsProcessor& p) { p.attackRange.Land(); });
}

void EnemyActionsProcessor::PlayAttackVillage(Sector* village) {
    // Its end takes the enemy off the map through FinishAttackVillage, whatever health it has
    // left.
    Play([village](IEnemyAnimations& a, Done, Done d) { a.PlayAttackVillage(village, std::move(d)); },
         [](EnemyActionsProcessor& p) { p.FinishAttackVillage(); });
}
