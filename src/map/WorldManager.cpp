#include "map/WorldManager.h"

#include <stdexcept>

#include "frame/Interface.h"
#include "frame/ScreenManager.h"
#include "map/MapManager.h"
#include "units/TrollsManager.h"

void WorldManager::Initialize() {
    BecomeInstance();
    village.Initialize();
    worldTime.Reset();
    isloaded = true;
}

void WorldManager::NextDay() {
    worldTime.daySinceBegin++;
    worldTime.dayOfWeek++;
    if (worldTime.dayOfWeek > 7) {
        worldTime.dayOfWeek = 1;
        if (TrollsManager::Instance) TrollsManager::Instance->ProcessResurrection();
    }
    village.ProcessTurn();
    if (MapManager::Instance) MapManager::Instance->ProcessTurn();
    if (ScreenManager::Instance && ScreenManager::Instance->interfaceBlock) ScreenManager::Instance->interfaceBlock->UpdateView();
}

void WorldManager::Setup(const lGameState& data) {
    if (data.dayOfWeek < 1 || data.dayOfWeek > 7 || data.daySinceBegin < 1)
        throw std::runtime_error("the saved world clock is out of range");
    village.SetupBuildings(data.buildings);
    village.SetupMarketOffer(data.marketOffer);
    village.SetupWorkshopInventory(data.workshopInventory);
    village.SetupGardens(data.gardens);
    worldTime.dayOfWeek = data.dayOfWeek;
    worldTime.daySinceBegin = data.daySinceBegin;
}
