#pragma once
// One row of the Vorlin kind table: the fixed numbers of a kind for every level of its house,
// the actions the kind may ever perform (in row order), its map-event bonuses and its bag size.
#include <map>
#include <string>
#include <vector>

#include "localisation/kinds/LocalStrings.h"
#include "map/kinds/MapEventTypes.h"
#include "units/kinds/ActionTypes.h"

struct sTrollSettings {
    sTrollSettings(LocalStrings name_, std::vector<int> power_, std::vector<int> health_, std::vector<int> defence_,
                   std::vector<int> attack_, std::vector<ActionTypes> actions_,
                   std::map<MapEventTypes, int> mapEventBonuses_, int bagSize_);

    std::vector<int> power;
    std::vector<int> health;
    std::vector<int> attack;
    std::vector<int> defence;
    std::vector<ActionTypes> actions;
    std::map<MapEventTypes, int> mapEventBonuses;
    int bagSize;
    LocalStrings name;

    // The name in the current language, looked up at each call.
    std::string Name() const;
    // Maximum health: the level's health plus the Tree's level at the moment of the call.
    int GetHealth(int level) const;
    int GetPower(int level) const { return At(power, level); }
    int GetAttack(int level) const { return At(attack, level); }
    int GetDefence(int level) const { return At(defence, level); }
    bool ContainsAction(ActionTypes action) const;
    // The highest level the row has numbers for.
    int MaxLevel() const { return static_cast<int>(power.size()) - 1; }

private:
    // A level outside the row (only a damaged record can carry one) reads as the nearest level.
    static int At(const std::vector<int>& values, int level);
};
