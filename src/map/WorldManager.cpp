/*
 * Leads the village, the clock, the map events and the map through start-up, loading and each day,
 * and redraws the HUD last, so that it shows the finished state.
 */
#include "map/WorldManager.h"

#include <stdexcept>

#include "frame/base/IHud.h"
#include "map/MapEventsManager.h"
#include "map/MapManager.h"
#include "save/lGameState.h"

void WorldManager::Initialize() {
    BecomeInstance();
    VillageLevels::Register(eng::Handle<IVillageLevels>(&village, *this));
    village.Initialize();
    worldTime.Initialize();
    isloaded = true;
}

void WorldManager::Setup(const lGameState& data) {
    // Checked before anything is written: a weekday of 8 or a day of 0 throws while the village
    // and the clock still hold their old values.
    if (data.dayOfWeek < 1 || data.dayOfWeek > WorldTime::kDaysInWeek || data.daySinceBegin < 1)
        throw std::runtime_error("the saved world clock is out of range");
    village.SetupBuildings(data.buildings);
    village.SetupMarketOffer(data.marketOffer);
    village.SetupWorkshopInventory(data.workshopInventory);
    village.SetupGardens(data.gardens);
    worldTime.Setup(data);
    HudLink::UpdateView();
}

void WorldManager::NextDay() {
    worldTime.NextDay();
    ProcessTurn();
}

void WorldManager::ProcessTurn() {
    village.ProcessTurn();
    if (MapEventsManager::Instance) MapEventsManager::Instance->ProcessTurn();
    if (MapManager::Instance) MapManager::Instance->ProcessTurn();
    HudLink::UpdateView();
}
