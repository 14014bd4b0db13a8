#include "textquest/TQReward.h"

#include "engine/log.h"
#include "frame/base/IHud.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace {

bool IsFreeForFind(const Sector* s) {
    return s && s->resource.IsEmtpy() && s->surface.surfaceType != SurfaceTypes::Village;
}

// The Scout's sector, else the nearest free one ring by ring in neighbour order; null when the
// whole map is taken.
Sector* NearestFreeSector(ITroll* scout) {
    SectorsStructure* map = MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr;
    if (!map) return nullptr;
    Sector* origin = scout && scout->walker ? scout->walker->GetSector() : nullptr;
    if (!origin) origin = map->GetCentralSector();
    if (!origin) return nullptr;
    if (IsFreeForFind(origin)) return origin;
    // The map is a hexagon of radius 6: twelve rings reach across it from any sector.
    for (int rings = 1; rings <= 2 * map->radius; ++rings)
        for (Sector* s : map->GetNeighbours(*origin, rings))
            if (IsFreeForFind(s)) return s;
    return nullptr;
}

}  // namespace

TQRewardPlace TQGiveReward(FindKinds kind) {
    ITroll* scout = TrollsManager::Instance ? TrollsManager::Instance->scout.get() : nullptr;
    if (scout && !scout->inventory.IsFull() && FindsManager::Instance) {
        if (Find* find = FindsManager::Instance->CreateFind(kind)) {
            scout->inventory.AddFindAtFreeCell(find);
            return TQRewardPlace::Bag;
        }
    }
    if (HudLink::AddFindToFreeCell(static_cast<int>(kind))) return TQRewardPlace::HudCell;
    if (Sector* s = NearestFreeSector(scout)) {
        s->resource.SetFindKind(kind);
        s->UpdateView();
        return TQRewardPlace::Map;
    }
    eng::Log::Warning("A quest reward found no place: bag, HUD cells and map are full");
    return TQRewardPlace::Nowhere;
}
