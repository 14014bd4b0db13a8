#pragma once
// Places the enemies and dens a level asks for: one creature of a kind on a random free sector
// of a ring around the village, on a surface the kind may stand on when there is one, with an
// optional find on the same sector. Keeps nothing between calls.
#include <functional>
#include <vector>

#include "enemies/EnemyKinds.h"
#include "items/FindKinds.h"
#include "map/SurfaceTypes.h"

class Sector;

class LevelEnemyGenerator {
public:
    LevelEnemyGenerator() = delete;

    // The surfaces each enemy kind accepts. Set by the enemies' kind table; while it is unset
    // every kind accepts none, so the fall-back places every creature.
    static inline std::function<std::vector<SurfaceTypes>(EnemyKinds)> kindSurfaces;

    static void SetupEnemy(EnemyKinds kind, int radius, FindKinds resource);
    static void SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap, FindKinds find);
    static void SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap) {
        SetupDen(kind, radius, isOnlyOneOnMap, FindKinds::None);
    }
    static std::vector<SurfaceTypes> GetSurfaces(EnemyKinds kind);
    // The free sectors of the ring on an accepted surface, else (with a debug line) the free
    // sectors of the ring on any surface; never a burning-snow sector.
    static std::vector<Sector*> GetSectors(int radius, const std::vector<SurfaceTypes>& surfaces);
    // Every candidate equally likely; nullptr for none.
    static Sector* GetRandomSector(const std::vector<Sector*>& sectors);
    // Dens on the map that spawn `kind`.
    static int GetDensCount(EnemyKinds kind);

private:
    static void CreateDen(EnemyKinds kind, int radius, FindKinds find);
};
