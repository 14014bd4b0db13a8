#pragma once
// What the enemies read of the difficulty preset and the current level. Each answers a neutral
// value while its manager is not there (a test world without it).
class IDifLevel;

// The chosen preset; never null (see DifficultManager::Selected).
const IDifLevel* EnemyPreset();
int PresetEnemyAttackBonus();
int PresetEnemyMaxCount();
int LevelEnemyAttackBonus();
int LevelEnemyHealthBonus();
// The current level's 0-based number; -1 without one.
int CurrentLevelNum();
