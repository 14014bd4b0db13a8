#pragma once
// An immobile enemy spawner on a sector and its walker. Its spawning comes with the enemies;
// until then a den carries what the Vorlins, the battle and the saved game read.
#include "enemies/EnemyKinds.h"
#include "units/IMapWalker.h"

class Den;

struct DenProperties {
    int attack = 0;
    int health = 1;
    // The kind it spawns, by which a den is known.
    EnemyKinds enemyKind = EnemyKinds::None;
};

class DenWalker : public IMapWalker {
public:
    explicit DenWalker(Den& den_) : IMapWalker(WalkerTypes::Den), den(&den_) {}

    Den* den;

    bool IsOpponentForWalker(const IMapWalker& walker) const override;
    bool IsCanMove() const override { return false; }
    bool IsAlive() const override;
    int GetAttack() const override;
    void Hurt(int hurt) override;
    // A den brought to 0 leaves the map through the walkers' front.
    void CheckDead() override;
};

class Den : public eng::Tracked {
public:
    Den() : walker(*this) {}
    Den(const Den&) = delete;
    Den& operator=(const Den&) = delete;

    DenProperties properties;
    DenWalker walker;
};
