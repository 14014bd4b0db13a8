#pragma once
// How each kind of building is made: its text keys, its rooms and its upgrade rules.
#include <memory>

#include "village/kinds/BuildingTypes.h"

class Building;
class Village;

std::unique_ptr<Building> MakeBuilding(Village& village, BuildingTypes type);
