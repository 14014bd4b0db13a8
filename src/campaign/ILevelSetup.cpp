/*
 * Runs a level's set-up as a chain of overridable steps and answers from the data they leave.
 * Setup calls the steps; a level's overrides fill the find tables, wishes and event list, which
 * the getters then read. A wish or event list may be unset as well as empty, and the getters treat
 * both alike.
 */
#include "campaign/ILevelSetup.h"

#include <algorithm>

#include "campaign/LevelEnemyGenerator.h"
#include "engine/engine.h"
#include "frame/base/IHud.h"
#include "map/MapManager.h"
#include "map/SectorsStructure.h"
#include "map/WeatherManager.h"

namespace {

FindKinds CurrentWish() {
    return WeatherManager::Instance ? WeatherManager::Instance->wishes.wish : FindKinds::None;
}

}  // namespace

void ILevelSetup::Setup() {
    SetupTrolls();
    SetupEnemies();
    SetupVillageBuildings();
    SetupMarket();
    SetupMapPerl();
    SetupMapFinds();
    SetupMapEvents();
    SetupQuest();
    SetupWeatherWishes();
    SetupWeather();
}

void ILevelSetup::SetupEnemiesAfterDialog() { HudLink::ShowActionsForCurrentTroll(); }

void ILevelSetup::GenerateFinds() {
    if (MapManager::Instance && MapManager::Instance->sectorsStructure)
        MapManager::Instance->sectorsStructure->GenerateResourcesResourcesIfEmpty(resourcesProb);
}

// The current wish is left out so that the new one differs. With Candy and Sand listed and Candy
// current, only Sand remains and Range(0, 1) picks index 0. A kind listed twice stays in twice and
// is drawn more often.
FindKinds ILevelSetup::GetWeatherWish() const {
    if (!weatherWishes || weatherWishes->empty()) return FindKinds::Candy;
    if (weatherWishes->size() == 1) return weatherWishes->front();
    const FindKinds now = CurrentWish();
    std::vector<FindKinds> others;
    for (FindKinds k : *weatherWishes)
        if (k != now) others.push_back(k);
    // A list of one kind repeated leaves nothing else to wish for.
    if (others.empty()) return now;
    return others[eng::Engine::Current().gameRandom().Range(0, static_cast<int>(others.size()))];
}

bool ILevelSetup::IsAvEvent(MapEventTypes e) const {
    return avMapEvents && std::find(avMapEvents->begin(), avMapEvents->end(), e) != avMapEvents->end();
}

// Returns a reference, so the empty table is static to outlive the call.
const FindTable& ILevelSetup::GetResourcesProbs(SurfaceTypes surface) const {
    static const FindTable kEmpty;
    auto it = resources.find(surface);
    return it == resources.end() ? kEmpty : it->second;
}

void ILevelSetup::SetupEnemy(EnemyKinds kind, int radius, FindKinds resource) {
    LevelEnemyGenerator::SetupEnemy(kind, radius, resource);
}

void ILevelSetup::SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap) {
    LevelEnemyGenerator::SetupDen(kind, radius, isOnlyOneOnMap);
}

void ILevelSetup::SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap, FindKinds find) {
    LevelEnemyGenerator::SetupDen(kind, radius, isOnlyOneOnMap, find);
}

// The values are matched by position, so their order must follow the fields of InitialSwitches.
void ILevelSetup::KeepInitialSwitches() { initial_ = {isAvButtonRecipes, isAvButtonClock, isNeedToAutoOpenDialog}; }

// Needs KeepInitialSwitches to have run first: until then the stored copy is all false, and
// restoring would turn the three switches off.
void ILevelSetup::RestoreInitialSwitches() {
    isAvButtonRecipes = initial_.isAvButtonRecipes;
    isAvButtonClock = initial_.isAvButtonClock;
    isNeedToAutoOpenDialog = initial_.isNeedToAutoOpenDialog;
}
