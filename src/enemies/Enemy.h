#pragma once
// One enemy on the map: its live values and its walker. Until the enemies are built this holds
// only what the map asks of an enemy.
#include "units/IMapWalker.h"

class Enemy;

struct EnemyProperties {
    // Tamed: it follows a Vorlin.
    bool isSlave = false;
    void Slave() { isSlave = true; }
};

class EnemyWalker : public IMapWalker {
public:
    EnemyWalker(Enemy& enemy_, WalkerTypes type) : IMapWalker(type), enemy(&enemy_) {}

    Enemy* enemy;

    // A tamed enemy scouts for the Vorlins.
    bool IsFogScout() const override;
};

class Enemy {
public:
    explicit Enemy(WalkerTypes type = WalkerTypes::Enemy) : walker(*this, type) {}
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    EnemyProperties properties;
    EnemyWalker walker;
};

inline bool EnemyWalker::IsFogScout() const { return enemy->properties.isSlave; }
