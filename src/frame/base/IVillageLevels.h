#pragma once
// What the models ask of the village without knowing it: the level a building stands at (the
// workshop for the recipes, the tree for a Vorlin's health, the wall for the destroyers). The
// world manager registers its village at start-up; with none registered every building stands at
// level 0.
#include "engine/handle.h"
#include "village/kinds/BuildingTypes.h"

class IVillageLevels {
public:
    virtual ~IVillageLevels() = default;
    virtual int BuildingLevel(BuildingTypes type) const = 0;
};

namespace VillageLevels {
void Register(eng::Handle<IVillageLevels> village);
int Of(BuildingTypes type);
}  // namespace VillageLevels
