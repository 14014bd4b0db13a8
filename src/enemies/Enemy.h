#pragma once
// One enemy on the map: its live values and its walker. The kind table, the step machinery and
// the views come with the enemies; until then an enemy carries the values the Vorlins, the
// battle and the saved game read.
#include "enemies/EnemyKinds.h"
#include "units/IMapWalker.h"
#include "units/TrollTypes.h"

class Enemy;

struct EnemyProperties {
    EnemyKinds kind = EnemyKinds::None;
    // Step points left this turn and the per-turn refill.
    int power = 0;
    int powerMax = 0;
    int health = 1;
    int healthMax = 1;
    int attack = 0;
    bool isPredator = false;
    // Tamed: it follows a Vorlin.
    bool isSlave = false;
    bool isTrader = false;
    bool isStopped = false;
    // The Vorlin that leads it; `NONE` when none does.
    TrollTypes master = TrollTypes::NONE;
    // Turns before it may change a sector's surface again.
    int delayChangeSector = 0;

    void Slave() { isSlave = true; }
    bool IsDead() const { return health <= 0; }
    void Hurt(int hurt) { health = health - hurt < 0 ? 0 : health - hurt; }
    void SpendPower(int value) { power = power - value < 0 ? 0 : power - value; }
    // The attack with the difficulty's bonus.
    int GetAttackWithBonus() const;
};

class EnemyWalker : public IMapWalker {
public:
    EnemyWalker(Enemy& enemy_, WalkerTypes type) : IMapWalker(type), enemy(&enemy_) {}

    Enemy* enemy;

    bool IsOpponentForWalker(const IMapWalker& walker) const override;
    // A tamed enemy scouts for the Vorlins.
    bool IsFogScout() const override;
    bool IsAlive() const override;
    int GetAttack() const override;
    void Hurt(int hurt) override;
};

class Enemy : public eng::Tracked {
public:
    explicit Enemy(WalkerTypes type = WalkerTypes::Enemy) : walker(*this, type) {}
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    EnemyProperties properties;
    EnemyWalker walker;

    // The walker type an enemy kind walks as.
    static WalkerTypes WalkerTypeOf(EnemyKinds kind);
};
