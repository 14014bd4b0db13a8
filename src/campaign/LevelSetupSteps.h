#pragma once
// Set-up steps several levels share: the nine building switches in the order the levels list
// them, the Vorlins' at-home markers, and the find tables with an entry for every ground.
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "map/kinds/FindTables.h"
#include "village/kinds/BuildingTypes.h"

class Sector;

namespace LevelSetupSteps {

// The order the levels switch their buildings in.
inline constexpr std::array<BuildingTypes, 9> kSwitchOrder = {
    BuildingTypes::FARM,  BuildingTypes::BARRACKS, BuildingTypes::FINDERS,
    BuildingTypes::MARKET, BuildingTypes::SCOUTS,  BuildingTypes::TREE,
    BuildingTypes::WALL,  BuildingTypes::WORKSHOP, BuildingTypes::PRINCESS};

// Which buildings a level shows, by name, in `kSwitchOrder`; a building left out is off.
struct BuildingSwitches {
    bool farm = false;
    bool barracks = false;
    bool finders = false;
    bool market = false;
    bool scouts = false;
    bool tree = false;
    bool wall = false;
    bool workshop = false;
    bool princess = false;
};

// Every building on; the princess's as asked.
constexpr BuildingSwitches EveryBuilding(bool princess) {
    return {.farm = true,
            .barracks = true,
            .finders = true,
            .market = true,
            .scouts = true,
            .tree = true,
            .wall = true,
            .workshop = true,
            .princess = princess};
}

// Each building switched as `on` names it, in `kSwitchOrder`; nothing without a village.
void SwitchBuildings(const BuildingSwitches& on);
void SwitchAtHomeMarkers(std::initializer_list<BuildingTypes> houses, bool on);

// Every ground of the finds' tables gets an entry, empty unless listed.
FindTables MakeFindTables(std::initializer_list<std::pair<SurfaceTypes, FindTable>> rows);

// Hands the tables to every sector of the map; nothing without a map.
void HandOutFinds(const FindTables& tables);

// The six sectors around the village, in the map's ring order; empty without a map.
std::vector<Sector*> FirstRing();

}  // namespace LevelSetupSteps
