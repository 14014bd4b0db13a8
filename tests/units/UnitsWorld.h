/*
 * Gives unit tests a small world without launching the whole game. SetUp registers the templates,
 * puts each manager on a scene object of its own, then prepares level 0 and the Vorlins' base
 * values. Tests work through the managers' Instance pointers or the short accessors here. The
 * engine is a member, so each test starts with a new one.
 */
#pragma once
// A headless engine with the managers the Vorlins stand on (finds, campaign, map, world,
// difficulty) built in start-up order, and the four Vorlins in their new-game state.
#include <gtest/gtest.h>

#include "campaign/LevelManager.h"
#include "enemies/screens/EnemyTemplates.h"
#include "engine/engine.h"
#include "frame/services/DifficultManager.h"
#include "items/Find.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "items/screens/ItemTemplates.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/WorldManager.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace unitstest {

class UnitsWorld : public ::testing::Test {
protected:
    eng::Engine engine;
    TrollsManager* trolls = nullptr;

    template <class M>
    M* Make(const char* name) {
        // Initialize runs before Make returns, so a manager is set up by the time the next one is
        // made.
        M* m = engine.scene().CreateObject(name)->AddComponent<M>();
        m->Initialize();
        return m;
    }

    void SetUp() override {
        // Templates are registered before the first manager exists, so they are in place for
        // whatever creates finds or enemies later.
        RegisterItemTemplates(engine.templates());
        RegisterEnemyTemplates(engine.templates());
        Make<FindsManager>("FindsManager");
        Make<LevelManager>("LevelManager");
        Make<MapManager>("MapManager");
        Make<WorldManager>("WorldManager");
        trolls = Make<TrollsManager>("TrollsManager");
        Make<DifficultManager>("DifficultManager");
        LevelManager::Instance->SetupLevel(0);
        trolls->SetupBaseTrolls();
        trolls->SetupPowerBase();
    }

    ITroll& Finder() { return *trolls->finder; }
    ITroll& Warrior() { return *trolls->warrior; }
    ITroll& Scout() { return *trolls->scout; }
    ITroll& Princess() { return *trolls->princess; }
    ITroll& Of(TrollTypes kind) { return *trolls->GetTroll(kind); }

    Sector& At(int x, int y) {
        Sector* s = MapManager::Instance->sectorsStructure->GetSector(x, y);
        EXPECT_NE(s, nullptr) << x << "," << y;
        return *s;
    }
    // A sector next to the village that is no village.
    Sector& Field() { return At(6, 5); }

    const FindsDictionary& Table() const { return *FindsManager::Instance->dictionary; }

    Find* Give(ITroll& t, FindKinds kind) {
        Find* f = FindsManager::Instance->CreateFind(kind);
        t.inventory.AddFindAtFreeCell(f);
        return f;
    }

    void SetHouse(TrollTypes kind, int level, bool on = true) {
        // Indexed by the number of the TrollTypes value, so the order must follow that enum and
        // kind must lie in 0 to 5; value 1, for example, gives BARRACKS.
        static const BuildingTypes houses[] = {BuildingTypes::FINDERS, BuildingTypes::BARRACKS, BuildingTypes::SCOUTS,
                                               BuildingTypes::FINDERS, BuildingTypes::FINDERS, BuildingTypes::PRINCESS};
        // Taken by reference, so the level and the switch change the village itself.
        Building& b = WorldManager::Instance->village.GetBuilding(houses[static_cast<int>(kind)]);
        b.level = level;
        b.isOn = on;
    }
    void SetTree(int level) { WorldManager::Instance->village.GetBuilding(BuildingTypes::TREE).level = level; }
};

}  // namespace unitstest
