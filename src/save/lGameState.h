#pragma once
// The root of the saved game's record tree. While the game runs, its children are the records
// their owners keep for the whole run (only `weather` belongs to the root); a tree read from a
// file owns a fresh set. An absent child (null) is not written.
#include <functional>
#include <memory>
#include <vector>

#include "save/lDiddiculty.h"
#include "save/lDonate.h"
#include "save/lEnemies.h"
#include "save/lGardens.h"
#include "save/lInterface.h"
#include "save/lMapStructure.h"
#include "save/lMarketOffer.h"
#include "save/lQuests.h"
#include "save/lSavedBuilding.h"
#include "save/lSavedLevel.h"
#include "save/lTrolls.h"
#include "save/lVillageInventory.h"
#include "save/lWeather.h"
#include "save/lWorkshopInventory.h"

struct lGameState {
    static constexpr int kBuildings = 9;

    bool isActiveGame = false;
    bool isSound = false;
    int dayOfWeek = 0;  // 1 to 7
    int lastVersion = 0;  // the edition that wrote the file
    int daySinceBegin = 0;  // from 1
    std::shared_ptr<lSavedLevel> level;
    std::shared_ptr<lMapStructure> mapStructure;
    std::shared_ptr<lWorkshopInventory> workshopInventory;
    std::shared_ptr<lDonate> donate;
    std::shared_ptr<lDiddiculty> difSettings;
    std::shared_ptr<lMarketOffer> marketOffer;
    std::shared_ptr<lVillageInventory> villageCells;
    std::shared_ptr<lEnemies> enemies;
    std::shared_ptr<lGardens> gardens;
    std::shared_ptr<::lInterface> lInterface;
    std::shared_ptr<lTrolls> trolls;
    // In the village's order: FINDERS, BARRACKS, SCOUTS, WORKSHOP, FARM, MARKET, WALL, TREE, PRINCESS.
    std::vector<lSavedBuilding> buildings;
    std::shared_ptr<lWeather> weather = std::make_shared<lWeather>();
    std::shared_ptr<lQuests> quests = std::make_shared<lQuests>();

    // Refills the tree from every manager before a write: runs `fillFromManagers`, then stamps
    // the edition.
    void SetupFromCurrentGameState();

    // The gathering step, set by the game manager once the managers exist. In this order it
    // takes: sound, active game, weekday and day count, level, buildings, HUD cells, market,
    // workshop, gardens, map, Vorlins, enemies, HUD flags, quest, magic shelf, difficulty, weather.
    static inline std::function<void(lGameState&)> fillFromManagers;

    // A tree that shares no record with this one.
    lGameState DeepCopy() const;

    // Compares the records, not the pointers.
    bool operator==(const lGameState& other) const;

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Attr("isActiveGame", r.isActiveGame);
        f.Attr("isSound", r.isSound);
        f.Attr("dayOfWeek", r.dayOfWeek);
        f.Attr("lastVersion", r.lastVersion);
        f.Attr("daySinceBegin", r.daySinceBegin);
        f.Elem("level", r.level);
        f.Elem("mapStructure", r.mapStructure);
        f.Elem("workshopInventory", r.workshopInventory);
        f.Elem("donate", r.donate);
        f.Elem("difSettings", r.difSettings);
        f.Elem("marketOffer", r.marketOffer);
        f.Elem("villageCells", r.villageCells);
        f.Elem("enemies", r.enemies);
        f.Elem("gardens", r.gardens);
        f.Elem("interface", r.lInterface);
        f.Elem("trolls", r.trolls);
        f.Array("buildings", "building", r.buildings);
        f.Elem("Weather", r.weather);
        f.Elem("Quests", r.quests);
    }
};
