#include "enemies/EnemyBonuses.h"

#include "campaign/LevelManager.h"
#include "frame/services/DifficultManager.h"

const IDifLevel* EnemyPreset() { return DifficultManager::Instance ? DifficultManager::Instance->difLevel : nullptr; }

int PresetEnemyAttackBonus() {
    const IDifLevel* p = EnemyPreset();
    return p ? p->enemyAttackBonus : 0;
}

int PresetEnemyMaxCount() {
    const IDifLevel* p = EnemyPreset();
    return p ? p->enemyMaxCount : 0;
}

namespace {
const Level* Current() { return LevelManager::Instance ? LevelManager::Instance->curLevel.get() : nullptr; }
}  // namespace

int LevelEnemyAttackBonus() { return Current() ? Current()->GetEnemyAttackBonus() : 0; }
int LevelEnemyHealthBonus() { return Current() ? Current()->GetEnemyHealthBonus() : 0; }
int CurrentLevelNum() { return Current() ? Current()->num : -1; }
