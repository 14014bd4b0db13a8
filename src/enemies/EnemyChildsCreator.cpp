/*
 * Decides whether a lair may make a child and brings the child onto the map. The checks only read
 * the roster and the ring of sectors around the lair; `CreateChild` does not repeat them, so its
 * caller has to ask first.
 */
#include "enemies/EnemyChildsCreator.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyBonuses.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"

namespace {
std::vector<Sector*> Ring(const Sector& s) {
    // Without a map the ring is empty, so there is neither a Vorlin near nor a free sector.
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return {};
    return MapManager::Instance->sectorsStructure->GetNeighbours(s, 1);
}
}  // namespace

bool EnemyChildsCreator::IsAllowedEnemyGeneration() const {
    return IsChildsCreator() && IsAllowedEnemyCount() && GetSectorForEnemy() && IsTrollNear();
}

bool EnemyChildsCreator::IsAllowedEnemyCount() const {
    if (!MapManager::Instance || !MapManager::Instance->walkersManager) return false;
    const EnemiesWalkersManager* roster = MapManager::Instance->walkersManager->GetEnemyManager();
    // Strictly below the limit: with a limit of 10, a ninth enemy leaves room for one more and a
    // tenth does not.
    return roster && roster->GetEnemiesCount() < PresetEnemyMaxCount();
}

bool EnemyChildsCreator::IsTrollNear() const {
    const Sector* here = enemy->walker.GetSector();
    if (!here) return false;
    for (Sector* s : Ring(*here)) {
        const IMapWalker* w = s->walkPlace->walker.get();
        if (w && w->walkerType == WalkerTypes::Troll) return true;
    }
    return false;
}

Sector* EnemyChildsCreator::GetSectorForEnemy() const {
    const Sector* here = enemy->walker.GetSector();
    if (!here) return nullptr;
    for (Sector* s : Ring(*here))
        if (!s->walkPlace->walker.get() && s->surface.surfaceType != SurfaceTypes::Village) return s;
    return nullptr;
}

bool EnemyChildsCreator::IsHurted() const { return enemy->properties.health < enemy->properties.healthMax; }

bool EnemyChildsCreator::IsInFog(const Sector& oldSector, const Sector& newSector) {
    return oldSector.walkPlace->IsFog() && newSector.walkPlace->IsFog();
}

void EnemyChildsCreator::CreateChild(Sector* sector) {
    if (childs.empty() || !sector || !MapManager::Instance || !MapManager::Instance->walkersManager) return;
    // Only the first child kind is used; the check above keeps `front` off an empty list.
    Enemy* child = MapManager::Instance->walkersManager->CreateEnemy(sector, childs.front());
    if (!child) return;
    // The child is shown at the lair first and then assigned its own sector, so the walk clip has
    // a way to cover.
    child->walker.PlaceAtSectorTransform(enemy->walker.GetSector());
    child->walker.SetSector(sector);
    child->PlayGoToSector(true, false);
}
