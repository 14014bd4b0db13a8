#pragma once
// The way search exactly as the rules tell it, kept as the oracle of the game's faster one: the
// grid refilled for every search, a queue of sectors per layer, marks written into the grid.
#include <deque>
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/EnemyAITarget.h"
#include "enemies/EnemyMapView.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"

namespace enemiestest {

struct LiteralWay {
    Sector* way = nullptr;
    int distance = 0;
    bool found = false;
};

inline LiteralWay LiteralFindWay(Enemy& enemy, Sector& target) {
    EnemyMapView view(enemy);
    view.FillByCurrentMap();
    const SectorsStructure& map = *MapManager::Instance->sectorsStructure;
    Sector* own = enemy.walker.GetSector();
    if (&target == own) return {own, 0, true};
    std::deque<Sector*> queue{&target};
    for (int step = 1; step <= 4; ++step) {
        std::vector<Sector*> next;
        while (!queue.empty()) {
            Sector* s = queue.front();
            queue.pop_front();
            for (Sector* n : map.GetNeighbours(*s)) {
                const SectorCoord c = n->position;
                if (!view.IsUnmarked(c) || n->surface.surfaceType == SurfaceTypes::Village) continue;
                if (n == own) return {s, step, true};
                if (n->walkPlace->IsBusyForWalker(enemy.walker)) continue;
                view.Mark(c, step + 1);
                next.push_back(n);
            }
        }
        queue.assign(next.begin(), next.end());
    }
    return {};
}

}  // namespace enemiestest
