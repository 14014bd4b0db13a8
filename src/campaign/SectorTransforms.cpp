/*
 * Turns sectors of one surface near the village into another, optionally dropping their finds and
 * landing enemies on them. A run rebuilds the list of free sectors for each transform, narrows it
 * to the wanted surface, draws one and changes it in place, so later transforms see the results of
 * earlier ones. The set of chosen sectors is shared by the whole run.
 */
#include "campaign/SectorTransforms.h"

#include "campaign/LevelEnemyGenerator.h"
#include "frame/base/Settings.h"
#include "frame/services/SoundManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

std::vector<Sector*> SectorTransforms::Area() {
    std::vector<Sector*> out;
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return out;
    for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
        if (s->position.radius >= 2 && s->position.radius <= 5 && !s->walkPlace->walker) out.push_back(s);
    return out;
}

Sector* SectorTransforms::TransformSector(const Transform& t, bool clearMarks, std::set<Sector*>& chosen) {
    std::vector<Sector*> candidates;
    for (Sector* s : Area())
        if (s->surface.surfaceType == t.surface && !chosen.count(s)) candidates.push_back(s);
    // Counted without the sectors already chosen: with a minimum of 3, four candidates allow a
    // draw, but three leave the land as it is.
    if (static_cast<int>(candidates.size()) <= Settings::minSectorsCountPerType) return nullptr;
    // Every candidate can be drawn, the last one in map order included.
    Sector* s = LevelEnemyGenerator::GetRandomSector(candidates);
    chosen.insert(s);
    ChangeSector(*s, t.newSurface, t.isDetroyFind, t.enemyKind, clearMarks);
    return s;
}

void SectorTransforms::ChangeSector(Sector& s, SurfaceTypes newSurface, bool isDetroyFind, EnemyKinds enemyKind,
                                    bool clearMarks) {
    IWalkPlace& place = *s.walkPlace;
    if (clearMarks) {
        place.ClearPoison();
        place.ClearWeb();
    }
    // Fog is checked and the blast started before the surface changes below.
    if (place.IsFog())
        place.DelTorch();
    else
        ShowBoom(s);
    s.Setup(newSurface);
    if (s.resource.IsMapEvent()) s.resource.ClearEvent();
    if (isDetroyFind) s.resource.SetFindKind(FindKinds::None);
    // A sector holds one walker: an enemy only lands on a sector still free.
    if (enemyKind != EnemyKinds::None && !place.walker && MapManager::Instance && MapManager::Instance->walkersManager)
        MapManager::Instance->walkersManager->CreateEnemy(&s, enemyKind);
    // Comes last, so the view is refreshed from the finished surface, find and enemy.
    s.UpdateView();
}

void SectorTransforms::ShowBoom(Sector& s) {
    if (ISectorView* view = s.view.get()) view->PlayBlast(kBlastChangeSector, kBlastChangeSectorChange);
}

void SectorTransforms::Run(const std::vector<Transform>& list, bool clearMarks) {
    PlaySound(Sounds::CraftBoom);
    // Without this set a sector turned from field to forest could be drawn again by a later forest
    // transform.
    std::set<Sector*> chosen;
    for (const Transform& t : list) TransformSector(t, clearMarks, chosen);
}
