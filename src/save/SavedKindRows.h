#pragma once
// Whether a saved enemy or den kind names a row of the game's kind tables. The game defines these
// over its own tables (src/enemies/SavedKindRows.cpp); a program built without the tables (the
// saved-game fuzz target) defines its own.
bool SavedEnemyKindHasRow(int kind);
bool SavedDenKindHasRow(int kind);
