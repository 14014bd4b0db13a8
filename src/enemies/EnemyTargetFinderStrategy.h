#pragma once
// How an enemy of one sort looks for candidate steps on the sectors around it, and the queries
// the sorts share. One instance of each strategy per enemy; they keep nothing between calls.
#include <vector>

#include "enemies/EnemyAITarget.h"

class Enemy;
class Sector;

using EnemyTargets = std::vector<EnemyTargetPtr>;

class IEnemyTargetFinderStrategy {
public:
    virtual ~IEnemyTargetFinderStrategy() = default;

    // Every sector within `radius` of the enemy (in the ring query's order), then its own.
    virtual EnemyTargets GetTargets(Enemy& enemy, int radius);
    // At most one target for one sector; the base adds none.
    virtual void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy);
    // A free neighbour drawn at random, or none.
    virtual EnemyTargetPtr GetRandomStep(Enemy& enemy);
    virtual bool IsEmptySector(const Sector& sector, const Enemy& enemy) const;
    virtual bool CanMove(const Enemy& enemy, const Sector& sector) const;
    virtual bool HasOpponent(const Sector& sector, const Enemy& enemy) const;
    virtual bool HasVillage(const Sector& sector, const Enemy& enemy) const;
    virtual bool HasFriend(const Sector& sector, const Enemy& enemy) const;
    virtual bool IsMySector(const Sector& sector, const Enemy& enemy) const;
    bool HasEatableResource(const Sector& sector, const Enemy& enemy) const;

protected:
    // A live walker other than the enemy stands there (never on the village).
    static bool IsBusy(const Sector& sector, const Enemy& enemy);
    // The sectors within `radius`, without `sector` itself; nothing without a map.
    static std::vector<Sector*> Around(const Sector& sector, int radius);
    // The Vorlin standing there carries the coat that spiders leave alone.
    static bool IsVorlinWithCoat(const Sector& sector);
    // An opponent by this strategy's test, else a find it eats on a sector nobody else holds.
    void AddOpponentOrFood(EnemyTargets& targets, Sector& sector, Enemy& enemy) const;
};

// The default rule: the village for a destroyer while the wall is below 4, else an opponent,
// else a find it eats.
class TargetFinderEnemy : public IEnemyTargetFinderStrategy {
public:
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;
    static bool HasVillageForDestroy(const Sector& sector, const Enemy& enemy);
};

// Web spinners: the village at any wall level; a Vorlin with the coat is no opponent.
class TargetFinderSpider : public IEnemyTargetFinderStrategy {
public:
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;
    bool HasOpponent(const Sector& sector, const Enemy& enemy) const override;
};

// Pets: opponents only, never the village.
class TargetFinderSlave : public IEnemyTargetFinderStrategy {
public:
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;
};

// Lairs stay: skip while no coat-less Vorlin is beside them, else a child at 2 steps and a blow
// at 1.
class TargetFinderLair : public IEnemyTargetFinderStrategy {
public:
    void AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) override;
    EnemyTargetPtr GetRandomStep(Enemy& enemy) override;
    // A living Vorlin without the coat stands on the sector.
    static bool IsVorlinToStrike(const Sector& sector);
    static bool IsOppNear(const Enemy& enemy);
};
