#pragma once
// Picks the strategy that fits an enemy at the moment of the ask, from one instance of each.
#include "enemies/EnemySpecialStrategies.h"
#include "enemies/EnemyTargetFinderStrategy.h"

class EnemyTargetFinder {
public:
    TargetFinderSlave strSlave;
    TargetFinderEnemy strEnemy;
    TargetFinderTrader strTrader;
    TargetFinderLair strLair;
    TargetFinderSpider strWeb;
    TargetFinderPeasant strPeasant;
    TargetFinderWinterella strWinterella;
    TargetFinderStump strStump;
    TargetFinderWinterellaDead strWinterellaDead;

    // Peasants, the two witches, pets, traders and the evil wizard, lairs, spinners, the stump,
    // everyone else: first match wins.
    IEnemyTargetFinderStrategy& GetStrategy(const Enemy& enemy);
    EnemyTargets GetTargets(Enemy& enemy, int radius) { return GetStrategy(enemy).GetTargets(enemy, radius); }
    EnemyTargetPtr GetRandomStep(Enemy& enemy) { return GetStrategy(enemy).GetRandomStep(enemy); }
};
