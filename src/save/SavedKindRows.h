#pragma once
// What the game's tables let a saved number reach: whether a saved enemy or den kind names a row,
// and the most that row's health and steps can be. The game defines these over its own tables
// (src/enemies/SavedKindRows.cpp, src/units/SavedVorlinRows.cpp, src/campaign/SavedLevelRows.cpp);
// a program built without the tables (the saved-game fuzz target) defines its own.
bool SavedEnemyKindHasRow(int kind);
bool SavedDenKindHasRow(int kind);

// Of a kind that has a row: an enemy's maximum health before a level's bonus, its steps per turn,
// and a den's health when it is made (a den never heals).
int SavedEnemyRowHealth(int kind);
int SavedEnemyRowPower(int kind);
int SavedDenRowHealth(int kind);

// The largest enemy health bonus of any level: an enemy keeps its health into the next level.
int SavedLevelsEnemyHealthBonus();

// Of a Vorlin kind (`TrollTypes` number, one of the four): its house's top level, and the most
// health it can have, the largest of its levels with the Tree at its top level.
int SavedVorlinTopLevel(int trollType);
int SavedVorlinHealthReach(int trollType);
// The turns a potion works when drunk; its turns only count down from there.
int SavedPotionTurns();
