#pragma once
// The Vorlins' light world (finds, campaign, map, world with its village, the Vorlins) with a
// few village helpers, for rules that need no screen.
#include "items/Find.h"
#include "items/FindsManager.h"
#include "units/UnitsWorld.h"
#include "village/Village.h"

namespace villagetest {

class VillageWorld : public unitstest::UnitsWorld {
protected:
    Village& V() { return WorldManager::Instance->village; }
    Building& B(BuildingTypes type) { return V().GetBuilding(type); }
    ::Find* Make(FindKinds kind) { return FindsManager::Instance->CreateFind(kind); }
    // A new game's village: every building at level 0 with its first step's cells.
    void NewVillage() {
        V().Initialize();
        for (BuildingTypes t : Village::kOrder) V().SetupBuilding(t, 0, false);
    }
};

}  // namespace villagetest
