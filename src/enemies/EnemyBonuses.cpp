#include "enemies/EnemyBonuses.h"

#include "frame/base/ICurrentLevel.h"
#include "frame/services/DifficultManager.h"

// Never null: with no difficulty manager the fresh start's preset, the gap logged once.
const IDifLevel* EnemyPreset() { return &DifficultManager::Selected(); }

int PresetEnemyAttackBonus() {
    const IDifLevel* p = EnemyPreset();
    return p ? p->enemyAttackBonus : 0;
}

int PresetEnemyMaxCount() {
    const IDifLevel* p = EnemyPreset();
    return p ? p->enemyMaxCount : 0;
}

namespace {
const ILevelRules* Current() { return CurrentLevel::Get(); }
}  // namespace

int LevelEnemyAttackBonus() { return Current() ? Current()->GetEnemyAttackBonus() : 0; }
int LevelEnemyHealthBonus() { return Current() ? Current()->GetEnemyHealthBonus() : 0; }
int CurrentLevelNum() { return Current() ? Current()->Number() : -1; }
