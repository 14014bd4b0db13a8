#pragma once
// One enemy's availability grid: a cell per array position of the map saying whether a way may
// pass there. Filled from the current map before the searches of a step; no search changes the
// map, so one fill serves every search of the step.
#include <array>

#include "map/kinds/SectorCoord.h"

class Enemy;
class Sector;

enum class EnemyMapViewSectorStates : int { Unknown = -2, NotAvailable = -1, Available = 0, AvInStep = 1 };

class EnemyMapView {
public:
    static constexpr int size = 13;

    explicit EnemyMapView(Enemy& owner) : enemy(&owner) {}

    Enemy* enemy;
    // `NotAvailable`, `Available`, or a layer mark of 2 and more.
    std::array<std::array<int, size>, size> map{};
    // Read by the searches of the step, filled with `map`: the sector at each position, and
    // whether a way may pass through it (available, not the village, nobody else alive on it).
    std::array<std::array<Sector*, size>, size> sectors{};
    std::array<std::array<bool, size>, size> isPassage{};

    void FillByCurrentMap();
    void Actualize() { FillByCurrentMap(); }
    int GetAvailability(const Sector* sector) const;
    static bool IsFriendlyVorlin(const Sector& sector, const Enemy& enemy);
    bool IsPath(SectorCoord c) const { return map[c.x][c.y] >= 0; }
    bool IsUnmarked(SectorCoord c) const { return map[c.x][c.y] == 0; }
    void Mark(SectorCoord c, int step) { map[c.x][c.y] = step; }
    int GetMark(SectorCoord c) const { return map[c.x][c.y]; }
    bool HasBiggerMark(SectorCoord c, int newMark) const { return newMark < map[c.x][c.y]; }
};
