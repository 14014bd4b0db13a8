#pragma once
// A started world with a full roster record: every enemy and den slot filled, each on a sector
// of its own off the village, in scan order.
#include "BenchManagers.h"
#include "enemies/EnemiesWalkersManager.h"
#include "map/Sector.h"

namespace bench {

struct FullRoster {
    eng::Engine engine;
    lEnemies full;

    FullRoster() {
        StartManagers(engine);
        const auto& sectors = MapManager::Instance->sectorsStructure->GetAllSectors();
        size_t next = 0;
        auto take = [&] {
            while (sectors[next]->surface.surfaceType == SurfaceTypes::Village) ++next;
            return sectors[next++]->position;
        };
        const EnemyKinds kinds[] = {EnemyKinds::Ant, EnemyKinds::Spider, EnemyKinds::Bee, EnemyKinds::Slug};
        for (int i = 0; i < lEnemies::kEnemySlots; ++i) {
            const SectorCoord at = take();
            full.enemies[static_cast<size_t>(i)].Setup(kinds[i % 4], 2, 3, at.x, at.y, false, false,
                                                       TrollTypes::NONE, 0);
        }
        for (int i = 0; i < lEnemies::kDenSlots; ++i) {
            const SectorCoord at = take();
            full.dens[static_cast<size_t>(i)].Setup(kinds[i % 4], 9, at.x, at.y);
        }
    }
    EnemiesWalkersManager& Roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
};

}  // namespace bench
