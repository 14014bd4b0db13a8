/*
 * Does the map work that the event scripts have in common, reaching the map, the enemies, the
 * finds and the HUD through their global objects. The search for a free sector filters the rings,
 * and placing an enemy starts with the clearing of the fog. A missing manager is allowed for when
 * enemies are counted or made and when a find is created, but Rings needs a live map manager with
 * its sectors structure.
 */
#include "map/MapEventScriptTerms.h"

#include "engine/log.h"
#include "frame/base/IHud.h"
#include "frame/services/DifficultManager.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/ITroll.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"

namespace mapevents {

const std::vector<Sector*>& Rings(const Sector& sector, int rings) {
    return MapManager::Instance->sectorsStructure->GetNeighbours(sector, rings);
}

bool IsFree(const Sector& sector) {
    return sector.surface.surfaceType != SurfaceTypes::Village && !sector.walkPlace->walker;
}

Sector* FirstFree(const Sector& sector, int rings) {
    for (Sector* s : Rings(sector, rings))
        if (IsFree(*s)) return s;
    return nullptr;
}

bool IsEnemyRoom() {
    const MapManager* map = MapManager::Instance;
    const EnemiesWalkersManager* roster = map && map->walkersManager ? map->walkersManager->GetEnemyManager() : nullptr;
    // Without a roster the count is 0, so there is room whenever the limit is above 0.
    const int count = roster ? roster->GetEnemiesCount() : 0;
    // With a limit of 10, nine enemies leave room for one more and ten leave none.
    return count < DifficultManager::Selected().enemyMaxCount;
}

void ClearFogAndRedraw(Sector& sector) {
    // The fog goes first so that the redraw already shows the sector without it.
    sector.walkPlace->ClearFog();
    sector.UpdateView();
}

void EnemyOn(Sector& target, EnemyKinds kind) {
    ClearFogAndRedraw(target);
    if (MapManager::Instance && MapManager::Instance->walkersManager)
        MapManager::Instance->walkersManager->CreateEnemy(&target, kind);
}

void Mood(ITroll& troll, bool good) { troll.messageProcessor.Add(good ? MessageTypes::GOOD : MessageTypes::BAD); }

void ShowActionsAgain() { ActionWorld::ShowActionsForCurrentTroll(); }

void RedrawPanel(ITroll& troll) { troll.UpdateView(); }

bool GiveFind(Sector& sector, ITroll& troll, FindKinds kind) {
    Find* find = FindsManager::Instance ? FindsManager::Instance->CreateFind(kind) : nullptr;
    if (find && troll.inventory.AddFindAtFreeCell(find)) return true;
    // The object is given up here because only the kind travels on, to the sector or to the HUD. A
    // find that could not be created takes the same way.
    if (find) find->TakeOutOfPlay();
    if (sector.resource.IsEmtpy()) {
        sector.resource.SetFindKind(kind);
        sector.UpdateView();
    } else if (!HudLink::AddFindToFreeCell(static_cast<int>(kind))) {
        eng::Log::Warning("a map event's find had no room in the bag, on its sector or in the HUD's cells");
    }
    return false;
}

}  // namespace mapevents
