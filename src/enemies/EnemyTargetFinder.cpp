/*
 * Chooses the target strategy for an enemy from its walker type, kind and property flags, read
 * afresh on each call, so a changed flag takes effect at the next ask.
 */
#include "enemies/EnemyTargetFinder.h"

#include "enemies/Enemy.h"

IEnemyTargetFinderStrategy& EnemyTargetFinder::GetStrategy(const Enemy& enemy) {
    const EnemyProperties& p = enemy.properties;
    const WalkerTypes type = enemy.walker.walkerType;
    if (type == WalkerTypes::PeasantMale || type == WalkerTypes::PeasantFemale) return strPeasant;
    if (p.kind == EnemyKinds::Winterella) return strWinterella;
    if (p.kind == EnemyKinds::WinterellaDead) return strWinterellaDead;
    // Stands before the trader, lair and web flags, so a pet keeps the pet rule even when one of
    // those is set too.
    if (p.isSlave) return strSlave;
    if (p.isTrader || p.kind == EnemyKinds::WizardEvil) return strTrader;
    if (p.isLair) return strLair;
    if (p.isWeb) return strWeb;
    if (p.kind == EnemyKinds::Stump) return strStump;
    return strEnemy;
}
