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

// `on[i]` for the building at `kSwitchOrder[i]`; nothing without a village.
void SwitchBuildings(const std::array<bool, 9>& on);
void SwitchAtHomeMarkers(std::initializer_list<BuildingTypes> houses, bool on);

// Every ground of the finds' tables gets an entry, empty unless listed.
FindTables MakeFindTables(std::initializer_list<std::pair<SurfaceTypes, FindTable>> rows);

// Hands the tables to every sector of the map; nothing without a map.
void HandOutFinds(const FindTables& tables);

// The six sectors around the village, in the map's ring order; empty without a map.
std::vector<Sector*> FirstRing();

}  // namespace LevelSetupSteps
