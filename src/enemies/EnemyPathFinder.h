#pragma once
// The way from an enemy to one target within four steps: a search outward from the target in
// layers until a layer touches the enemy. The way's first sector is the neighbour of the enemy
// found first in the last layer, so ties follow the direction order of the layers. Runs on the
// enemy's grid as last filled; `FindWayToTarget` fills it first.
#include <array>
#include <cstdint>

#include "enemies/EnemyMapView.h"

class IEnemyAITarget;

class EnemyPathFinder {
public:
    static constexpr int maxDeep = 4;

    EnemyPathFinder(Enemy& owner, EnemyMapView& view) : mapView(&view), enemy(&owner) {}

    EnemyMapView* mapView;
    Enemy* enemy;

    // Refills the grid, then searches.
    void FindWayToTarget(IEnemyAITarget& target);
    // Sets the target's way and distance when a way is found; leaves them untouched otherwise.
    void FindWay(IEnemyAITarget& target);
    bool IsReachedEnemy(const Sector& sector) const;
    bool IsReachedTarget(const Sector& sector, const IEnemyAITarget& target) const;

private:
    static constexpr int kCells = EnemyMapView::size * EnemyMapView::size;
    // A cell is marked in the search under way when its stamp is the current one; so no search
    // clears the grid.
    std::array<uint32_t, kCells> marks_{};
    uint32_t stamp_ = 0;
    std::array<uint8_t, kCells> layer_{};
    std::array<uint8_t, kCells> next_{};
};
