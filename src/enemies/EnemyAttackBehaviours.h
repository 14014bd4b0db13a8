#pragma once
// An enemy's blows: the melee on a neighbour, the thrown grenade, and the assault on the
// village.
#include "engine/handle.h"
#include "enemies/IEnemyStepBehaviour.h"

class IMapWalker;

class EnemyAttackBehaviour : public IEnemyStepBehaviour {
public:
    // Set while the blow is a step of this enemy's own turn, not its answer to a blow.
    bool isMyStep = false;
    // The walker struck at the start; the fight is resolved only with it, still standing there.
    eng::Handle<IMapWalker> opponent;
    using IEnemyStepBehaviour::Do;
    void Do(Sector* target) override;
    // The slide starts with the camera on the fight: the opponent of an own blow answers now
    // (against a Vorlin its answer resolves the fight).
    void Meet();
    // The slide has reached the opponent: the battle when this enemy resolves it, then the walk back.
    void Finish() override;
    // The answer to a blow from `attacker`: the slide and the walk back, without a battle.
    void Answer(Sector* attacker);
    void CheckFrozenVorlin(Sector& target) const;
    // The death check of the walker that took the blow.
    static void ProcessBattleResult(IMapWalker& walker);
};

class EnemyAttackRangeBehaviour : public IEnemyStepBehaviour {
public:
    bool isMyStep = false;
    // The walker aimed at; the grenade hurts only it, still standing there.
    eng::Handle<IMapWalker> target;
    using IEnemyStepBehaviour::Do;
    void Do(Sector* target) override;
    void Finish() override { isMyStep = false; }
    // The grenade's impact on whoever still stands on the sector, then the next step.
    void Land();
};

class EnemyAttackVillageBehaviour : public IEnemyStepBehaviour {
public:
    void Do(Sector* target) override;
    // Toward the village, wherever the enemy stands.
    void Do() override;
    // 20 health lost, then the village's assault.
    void Finish() override;
};
