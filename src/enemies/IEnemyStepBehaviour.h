#pragma once
// The base of an enemy's nine step behaviours: the enemy, the sector of the step in progress and
// the action processor that runs the chain of steps.
#include <vector>

#include "engine/handle.h"

class Enemy;
class EnemyActionsProcessor;
class Sector;

class IEnemyStepBehaviour {
public:
    virtual ~IEnemyStepBehaviour() = default;

    Enemy* enemy = nullptr;
    eng::Handle<Sector> sector;
    EnemyActionsProcessor* processor = nullptr;

    virtual void Do(Sector* target) = 0;
    // The step on the sector the enemy stands on.
    virtual void Do();
    // What the step does when its animation is over.
    virtual void Finish() {}

    void Setup(Enemy& owner, EnemyActionsProcessor& actions) {
        enemy = &owner;
        processor = &actions;
    }
    std::vector<Sector*> GetNeighbors() const;

protected:
    // The enemy's own sector and `target` lose their fog, each redrawn.
    void ClearFog(Sector* target) const;
};
