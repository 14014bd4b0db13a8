/*
 * Searches breadth first from the target back to the enemy, so the cell from which the enemy is
 * reached is already the first sector to walk to and no path has to be rebuilt. It reads only the
 * grid of the map view, which must be filled beforehand. The two layer buffers and the stamped
 * marks are kept between searches and reused.
 */
#include "enemies/EnemyPathFinder.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyAITarget.h"
#include "map/kinds/SectorNeighbors.h"
#include "map/Sector.h"

namespace {
constexpr int kSize = EnemyMapView::size;
constexpr int kAv = static_cast<int>(EnemyMapViewSectorStates::Available);

// Packs a position into one number that fits a byte, 168 at most: x 3 and y 5 give 44, and 44 / 13
// and 44 % 13 give them back.
int Cell(int x, int y) { return x * kSize + y; }
}  // namespace

bool EnemyPathFinder::IsReachedEnemy(const Sector& sector) const { return enemy->walker.GetSector() == &sector; }

bool EnemyPathFinder::IsReachedTarget(const Sector& sector, const IEnemyAITarget& target) const {
    return target.sector.get() == &sector;
}

void EnemyPathFinder::FindWayToTarget(IEnemyAITarget& target) {
    mapView->FillByCurrentMap();
    FindWay(target);
}

void EnemyPathFinder::FindWay(IEnemyAITarget& target) {
    Sector* goal = target.sector.get();
    Sector* own = enemy->walker.GetSector();
    if (!goal || !own) return;
    if (goal == own) {
        target.wayToTarget = own;
        target.distance = 0;
        return;
    }
    const EnemyMapView& view = *mapView;
    const SectorCoord home = own->position;
    // The enemy's own sector ends a way only when it could enter it.
    const bool homeOpen = view.map[home.x][home.y] == kAv && own->surface.surfaceType != SurfaceTypes::Village;
    if (!homeOpen) return;
    const int homeCell = Cell(home.x, home.y);
    // When the counter wraps to 0, old marks could equal a coming stamp, so they are wiped and
    // counting restarts at 1, since 0 means never marked.
    if (++stamp_ == 0) {
        marks_.fill(0);
        stamp_ = 1;
    }
    int layerCount = 1;
    // The goal enters the first layer untested, so a way can lead to a sector that none may pass
    // through, such as one with an opponent on it.
    layer_[0] = static_cast<uint8_t>(Cell(goal->position.x, goal->position.y));
    for (int step = 1; step <= maxDeep && layerCount > 0; ++step) {
        int nextCount = 0;
        for (int i = 0; i < layerCount; ++i) {
            const int cell = layer_[static_cast<size_t>(i)];
            const int x = cell / kSize;
            const int y = cell % kSize;
            for (const SectorDelta d : SectorNeighbors::GetNeigborsDelta(y)) {
                const int nx = x + d.dx;
                const int ny = y + d.dy;
                if (nx < 0 || ny < 0 || nx >= kSize || ny >= kSize) continue;
                const int n = Cell(nx, ny);
                if (marks_[static_cast<size_t>(n)] == stamp_) continue;
                if (n == homeCell) {
                    // With the goal two sectors away, step 1 collects the goal's neighbours and
                    // step 2 meets the enemy from one of them: that neighbour becomes the way and
                    // the distance is 2. For an adjacent goal the way is the goal itself.
                    target.wayToTarget = view.sectors[x][y];
                    target.distance = step;
                    return;
                }
                if (!view.isPassage[nx][ny]) continue;
                marks_[static_cast<size_t>(n)] = stamp_;
                next_[static_cast<size_t>(nextCount++)] = static_cast<uint8_t>(n);
            }
        }
        layer_.swap(next_);
        layerCount = nextCount;
    }
}
