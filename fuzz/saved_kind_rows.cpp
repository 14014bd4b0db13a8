// The fuzz target reads saved games without the game's kind tables: every kind passes that check,
// and its numbers may reach a little past the largest the tables hold (enemy and den health 99,
// steps 3, the Warrior's health 6 with the Tree's 3), so the bounds are fuzzed as in the game.
#include "save/SavedKindRows.h"

bool SavedEnemyKindHasRow(int) { return true; }
bool SavedDenKindHasRow(int) { return true; }
int SavedEnemyRowHealth(int) { return 100; }
int SavedEnemyRowPower(int) { return 4; }
int SavedDenRowHealth(int) { return 100; }
int SavedLevelsEnemyHealthBonus() { return 1; }
int SavedVorlinTopLevel(int) { return 4; }
int SavedVorlinHealthReach(int) { return 9; }
int SavedPotionTurns() { return 7; }
