#pragma once
// The base of every level's set-up: what the level switches on and places when it starts, its
// switches read by the rest of the game, and the step one second after its dialog closes. One
// object per level, made by the level table and kept for the run.
#include <optional>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "items/kinds/FindKinds.h"
#include "map/kinds/FindTables.h"
#include "map/kinds/MapEventTypes.h"
#include "map/kinds/SurfaceTypes.h"

class ILevelSetup {
public:
    virtual ~ILevelSetup() = default;

    FindTables resources;
    std::optional<std::vector<FindKinds>> weatherWishes;
    // Chance in percent of a start find on each empty sector of a new game.
    int resourcesProb = 0;
    int enemyAttackBonus = 0;
    int enemyHealthBonus = 0;
    bool isAvButtonRecipes = false;
    bool isQuestMission = false;
    bool isAvButtonClock = false;
    bool isAvCounter = false;
    bool isNeedToShowTaskAfterDialog = true;
    bool isAvWeather = false;
    bool isAlltimeGoodWeather = false;
    bool isNeedToAutoOpenDialog = false;
    bool isStormEnemies = false;
    std::optional<std::vector<MapEventTypes>> avMapEvents;

    // The ten set-up steps in their fixed order.
    virtual void Setup();
    virtual void Fix() {}
    virtual void SetupQuest() {}
    virtual void SetupWeather() {}
    virtual void SetupTrolls() {}
    virtual void SetupEnemies() {}
    virtual void SetupVillageBuildings() {}
    virtual void SetupMarket() {}
    virtual void SetupMapPerl() {}
    virtual void SetupWeatherWishes() {}
    // A new empty list: no map events.
    virtual void SetupMapEvents() { avMapEvents.emplace(); }
    virtual void SetupMapFinds() {}
    // Redraws the current Vorlin's action buttons on the map. The level manager saves the game
    // after every level's step.
    virtual void SetupEnemiesAfterDialog();
    // Each empty sector but the village gets a find when a roll 0 to 99 is at most `resourcesProb`.
    virtual void GenerateFinds();
    virtual void CheckAfterLoad() {}

    FindKinds GetWeatherWish() const;
    bool IsAvEvents() const { return avMapEvents && !avMapEvents->empty(); }
    bool IsAvEvent(MapEventTypes e) const;
    // A surface without a table has an empty one: nothing grows there.
    const FindTable& GetResourcesProbs(SurfaceTypes surface) const;
    void SetupMarketAvailableFinds() { SetupMarket(); }
    void SetupEnemy(EnemyKinds kind, int radius, FindKinds resource);
    void SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap);
    void SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap, FindKinds find);

    // The switches a dialog script or a load may change, as the constructor left them; a new game
    // and every load attempt start from them again, so no game inherits another's switches.
    void KeepInitialSwitches();
    void RestoreInitialSwitches();

protected:
    // The switches every level's constructor sets.
    void Switches(bool autoOpenDialog, bool recipes, bool clock, int prob) {
        isNeedToAutoOpenDialog = autoOpenDialog;
        isAvButtonRecipes = recipes;
        isAvButtonClock = clock;
        resourcesProb = prob;
    }

private:
    struct InitialSwitches {
        bool isAvButtonRecipes = false;
        bool isAvButtonClock = false;
        bool isNeedToAutoOpenDialog = false;
    };
    InitialSwitches initial_;
};
