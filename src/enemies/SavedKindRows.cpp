/*
 * Tells whether a saved kind number has an enemy or den row, and reads starting values from that
 * row, using a private dictionary built at first use.
 */
#include "save/SavedKindRows.h"

#include "enemies/EnemyDictionary.h"

namespace {
// The kind tables the saved kinds must name a row of, built once.
const EnemyDictionary& KindRows() {
    static EnemyDictionary rows;
    // A local static's initializer runs once, so later calls skip the building.
    static const bool built = (rows.Initialize(), true);
    (void)built;
    return rows;
}
}  // namespace

bool SavedEnemyKindHasRow(int kind) { return KindRows().HasEnemy(static_cast<EnemyKinds>(kind)); }
bool SavedDenKindHasRow(int kind) { return KindRows().HasDen(static_cast<EnemyKinds>(kind)); }

// The row is not tested here; SavedEnemyKindHasRow answers that separately.
int SavedEnemyRowHealth(int kind) { return KindRows().GetEnemyStructure(static_cast<EnemyKinds>(kind)).healthMax; }
int SavedEnemyRowPower(int kind) { return KindRows().GetEnemyStructure(static_cast<EnemyKinds>(kind)).power; }
int SavedDenRowHealth(int kind) { return KindRows().GetDenStructure(static_cast<EnemyKinds>(kind)).health; }
