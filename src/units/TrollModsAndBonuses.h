#pragma once
// What a Vorlin's carried modifier finds give it: a step bonus per turn and chance bonuses for
// map events. The kind's own bonuses come from its row of the kind table.
#include <map>

#include "items/FindFeatureRecords.h"
#include "map/kinds/MapEventTypes.h"

class TrollModsAndBonuses {
public:
    std::map<MapEventTypes, int> baseMapBonuses;
    std::map<MapEventTypes, int> findMapBonuses;
    int stepBonus = 0;

    void ClearFindBonuses() {
        findMapBonuses.clear();
        stepBonus = 0;
    }
    // A step value replaces the bonus (the last such find of the bag wins); treasure adds up.
    void SetupFindBonus(const sFindMod& mod) {
        if (mod.step > 0) stepBonus = mod.step;
        if (mod.treasure > 0) AddFindMapBonus(MapEventTypes::Treasure, mod.treasure);
    }
    void SetupBaseBonuses(const std::map<MapEventTypes, int>& bonuses) { baseMapBonuses = bonuses; }
    int GetProbBonus(MapEventTypes e) const { return GetFindMapBonus(e) + GetBaseMapBonus(e); }
    int GetFindMapBonus(MapEventTypes e) const { return Get(findMapBonuses, e); }
    int GetBaseMapBonus(MapEventTypes e) const { return Get(baseMapBonuses, e); }
    void AddFindMapBonus(MapEventTypes e, int bonus) { findMapBonuses[e] += bonus; }

private:
    static int Get(const std::map<MapEventTypes, int>& m, MapEventTypes e) {
        auto it = m.find(e);
        return it == m.end() ? 0 : it->second;
    }
};
