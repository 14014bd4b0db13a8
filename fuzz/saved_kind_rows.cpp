// The fuzz target reads saved games without the game's kind tables: every kind passes that check,
// and everything else the reader checks is fuzzed as in the game.
#include "save/SavedKindRows.h"

bool SavedEnemyKindHasRow(int) { return true; }
bool SavedDenKindHasRow(int) { return true; }
