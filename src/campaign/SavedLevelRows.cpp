/*
 * Finds the largest enemy health bonus among all levels, never below 0, building the level table
 * once, on the first call.
 */
#include "save/SavedKindRows.h"

#include <algorithm>

#include "campaign/LevelDictionary.h"

int SavedLevelsEnemyHealthBonus() {
    static const int largest = [] {
        const LevelDictionary table(nullptr);
        int bonus = 0;
        for (const auto& level : table.levels) bonus = std::max(bonus, level->GetEnemyHealthBonus());
        return bonus;
    }();
    return largest;
}
