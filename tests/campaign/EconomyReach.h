#pragma once
// What a player who earns every find can hold on each campaign level: a closure over the game's
// own tables (the levels' find tables and map events, the item table's take actions, the Vorlin
// kinds' actions, the recipes, the market's offer list, the upgrade rows, the magic shelf), with
// the few things only the levels' stories place written out here from their descriptions.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "items/kinds/FindKinds.h"
#include "map/kinds/SurfaceTypes.h"
#include "units/kinds/ActionTypes.h"
#include "village/kinds/BuildingTypes.h"

class FindsDictionary;
class FindRecipes;
class ILevelSetup;

namespace economy {

// What a level's target asks of the band besides finds.
enum class Deed { Fight, HurtWitch, HitStorm, SetTrap, Restore };

struct Need {
    std::vector<FindKinds> finds;                          // to hold
    std::vector<FindKinds> takes;                          // to take off the map
    std::vector<std::pair<BuildingTypes, int>> buildings;  // at least these levels
    std::vector<Deed> deeds;
};

// The game's tables the closure reads.
struct Tables {
    const FindsDictionary* finds = nullptr;
    const FindRecipes* recipes = nullptr;
    std::vector<FindKinds> marketOffers;
    // Per level 1 to 33: its set-up, with its find tables and map events built.
    std::array<const ILevelSetup*, 34> setups{};
};

// One level's outcome: what the band holds at its end, the first source found for each kind,
// the building levels, and the needs it could not meet with the missing link.
struct LevelReach {
    std::set<FindKinds> held;
    std::map<FindKinds, std::string> source;
    std::map<BuildingTypes, int> buildings;
    std::vector<std::string> holes;
};

// Levels 1 to 33 in order, each starting from what the one before ended with.
std::vector<LevelReach> Walk(const Tables& tables);

}  // namespace economy
