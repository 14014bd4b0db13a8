#pragma once
// Places the enemies and dens a level asks for: one creature of a kind on a random free sector
// of a ring around the village, on a surface the kind may stand on when there is one, with an
// optional find on the same sector. Keeps nothing between calls.
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "items/kinds/FindKinds.h"
#include "map/kinds/SurfaceTypes.h"

class Sector;

class LevelEnemyGenerator {
public:
    LevelEnemyGenerator() = delete;

    static void SetupEnemy(EnemyKinds kind, int radius, FindKinds resource);
    static void SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap, FindKinds find);
    static void SetupDen(EnemyKinds kind, int radius, bool isOnlyOneOnMap) {
        SetupDen(kind, radius, isOnlyOneOnMap, FindKinds::None);
    }
    // The kind's row of the enemy table; a kind without a row accepts none (the fall-back places it).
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
