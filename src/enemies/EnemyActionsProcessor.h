#pragma once
// An enemy's step machinery: its nine step behaviours and its AI. An own turn is a chain of
// steps: `ProcessTurn` asks the AI for a step, the step spends step points and either asks again
// when its animation is over, or ends the turn. The end runs once per turn: regeneration, then
// the walker's end, which hands the turn back to the roster.
//
// Every wait goes through `Play`: with no animations it goes on at once; a clip that another clip
// of this enemy has replaced ends into nothing, and once the enemy is dying only its death
// plays, so a late callback never starts a second chain or a step of a dead enemy.
#include <cstdint>
#include <functional>
#include <memory>

#include "enemies/EnemyAI.h"
#include "enemies/EnemyAttackBehaviours.h"
#include "enemies/EnemyGoBehaviour.h"
#include "enemies/EnemySectorBehaviours.h"
#include "enemies/IEnemyView.h"

class Enemy;
class Sector;

class EnemyActionsProcessor {
public:
    explicit EnemyActionsProcessor(Enemy& owner);
    virtual ~EnemyActionsProcessor() = default;
    EnemyActionsProcessor(const EnemyActionsProcessor&) = delete;
    EnemyActionsProcessor& operator=(const EnemyActionsProcessor&) = delete;

    EnemyGoBehaviour go;
    EnemyAttackBehaviour attack;
    EnemyChangeSectorBehaviour changeSector;
    EnemyCollectResBehaviour collect;
    EnemyAttackVillageBehaviour attackVillage;
    EnemyWebBehaviour web;
    EnemyCreateChildBehaviour createChild;
    EnemySkipBehaviour skip;
    EnemyAttackRangeBehaviour attackRange;
    Enemy* enemy;
    std::unique_ptr<EnemyAI> ai;
    // Inside an own turn.
    bool isMyStep = false;

    // The steps the AI's targets run.
    void GoTo(Sector* sector) { go.Do(sector); }
    void AttackTroll(Sector* sector) { attack.Do(sector); }
    void AttackRange(Sector* sector) { attackRange.Do(sector); }
    void AttackVillage() { attackVillage.Do(); }
    void ChangeSector(Sector* sector);
    void CollectResource();
    void Web();
    void Skip(Sector* sector);
    void CreateChild();

    // The start of an own turn, then its first step.
    void ProcessTurn();
    // The next step of the turn in progress; nothing once the turn has ended or the enemy is
    // dying or gone.
    void ContinueTurn();
    // Ends the turn in progress; a second end of the same turn does nothing.
    void FinishTurn();
    bool IsTurnRunning() const { return isMyStep; }

    void FinishGoToSectorAnimation(bool isAfterAttack);
    void FinishAttackVillage();
    // Dead: its death plays once (a surface change under it stops); alive after a fight: its win.
    void CheckDeath(bool isAfterAttack);
    void CatchInTrap();
    void FinishMove() { go.Finish(); }
    void FinishAttackTroll(Sector*) { attack.Finish(); }
    // The answer to a blow from the walker on `attacker`.
    void AnswerAttack(Sector* attacker) { attack.Answer(attacker); }
    bool IsDying() const { return isDying_; }

    // The waits of the steps, each ending in the step's callback.
    void PlayGoToSector(bool isChangeLook, bool isFast);
    void PlayGoToSectorAfterAttack();
    void PlayAttackWalker(Sector* target);
    void ThrowGrenade(Sector* target);
    void PlayAttackVillage(Sector* village);

private:
    // A clip gets the callback of its meeting with the opponent (empty unless asked for) and of
    // its end.
    using Clip = std::function<void(IEnemyAnimations&, IEnemyAnimations::Done, IEnemyAnimations::Done)>;
    using Then = void (*)(EnemyActionsProcessor&);

    uint64_t clip_ = 0;
    bool isDying_ = false;

    void Play(const Clip& clip, Then then, Then met = nullptr);
    // `then` on this processor, only while clip `id` is the latest and the enemy is not dying.
    IEnemyAnimations::Done Guarded(uint64_t id, Then then);
    void PlayDie();
    // A leaving enemy: its turn closes (no regeneration), it is removed with its report, and only
    // then is the turn handed back, so the roster goes on without it.
    void FinishTurnAndLeave();
    bool IsGone() const;
};
