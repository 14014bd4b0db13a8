/*
 * Answers questions about a Vorlin kind given as a saved integer: its top level, the most health
 * it can reach and how long a potion lasts.
 */
#include "save/SavedKindRows.h"

#include <algorithm>
#include <iterator>

#include "units/ITroll.h"
#include "units/TrollDictionary.h"
#include "village/BuildingUpgradeTable.h"

namespace {
const sTrollSettings& RowOf(int trollType) {
    return TrollDictionary::Shared().GetTrollSettings(static_cast<TrollTypes>(trollType));
}
}  // namespace

int SavedVorlinTopLevel(int trollType) { return RowOf(trollType).MaxLevel(); }

// The largest health in the row plus one for each Tree entry: health 10, 12, 15 and 4 entries give
// 19. An empty row counts as 0.
int SavedVorlinHealthReach(int trollType) {
    const std::vector<int>& health = RowOf(trollType).health;
    const int treeTop = static_cast<int>(std::size(upgrade_table::kTree));
    return (health.empty() ? 0 : *std::max_element(health.begin(), health.end())) + treeTop;
}

int SavedPotionTurns() { return ITroll::kPotionTurns; }
