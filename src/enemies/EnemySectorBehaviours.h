#pragma once
// The steps an enemy takes on a sector without fighting: changing its surface, eating, making a
// child, skipping and spinning a web.
#include "enemies/IEnemyStepBehaviour.h"

class EnemyChangeSectorBehaviour : public IEnemyStepBehaviour {
public:
    bool isMyStep = false;
    using IEnemyStepBehaviour::Do;
    // Starts the sector's change toward snow after the cataclysm.
    void Do(Sector* target) override;
    void Finish() override { isMyStep = false; }
};

class EnemyCollectResBehaviour : public IEnemyStepBehaviour {
public:
    using IEnemyStepBehaviour::Do;
    // Eats the find there: 5 health back.
    void Do(Sector* target) override;
    static void AfterCollect() {}
};

class EnemyCreateChildBehaviour : public IEnemyStepBehaviour {
public:
    void Do(Sector* target) override;
    // On the child creator's free neighbour.
    void Do() override;
};

class EnemySkipBehaviour : public IEnemyStepBehaviour {
public:
    using IEnemyStepBehaviour::Do;
    void Do(Sector* target) override;
};

class EnemyWebBehaviour : public IEnemyStepBehaviour {
public:
    using IEnemyStepBehaviour::Do;
    // A web on the sector, for one health.
    void Do(Sector* target) override;
    void Finish() override {}
};
