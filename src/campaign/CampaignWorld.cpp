/*
 * Looks the campaign's objects up afresh on each call, starting from a manager's Instance and
 * testing it before use. Roster and VillageSector build on Walkers and Map, so a null there passes
 * through to their callers.
 */
#include "campaign/CampaignWorld.h"

#include "map/MapManager.h"
#include "map/SectorsStructure.h"
#include "map/WorldManager.h"
#include "units/TrollsManager.h"
#include "units/WalkersManager.h"

namespace CampaignWorld {

SectorsStructure* Map() { return MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr; }

// The map manager's smart pointer keeps ownership; callers must not delete the result.
WalkersManager* Walkers() { return MapManager::Instance ? MapManager::Instance->walkersManager.get() : nullptr; }

EnemiesWalkersManager* Roster() { return Walkers() ? Walkers()->GetEnemyManager() : nullptr; }

Village* TheVillage() { return WorldManager::Instance ? &WorldManager::Instance->village : nullptr; }

ITroll* Troll(TrollTypes kind) { return TrollsManager::Instance ? TrollsManager::Instance->GetTroll(kind) : nullptr; }

Sector* VillageSector() { return Map() ? Map()->GetCentralSector() : nullptr; }

}  // namespace CampaignWorld
