#pragma once
// The fixed rows every enemy and den takes its starting values from, one per kind.
#include <string>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "items/kinds/FindKinds.h"
#include "localisation/kinds/LocalStrings.h"
#include "map/kinds/SurfaceTypes.h"

struct sEnemy {
    int kind = 0;
    int power = 0;
    int attack = 0;
    // Kept as the table gives it; a new enemy's health comes from `healthMax`.
    int health = 0;
    int healthMax = 0;
    int regeneration = 0;
    int AIRadius = 0;
    bool isPredator = false;
    bool isDestroyer = false;
    bool isWeb = false;
    bool isTrader = false;
    bool isSlave = false;
    bool isLair = false;
    bool isPoison = false;
    // Stays in the row: the stump's throws come from its own strategy.
    bool isRanger = false;
    bool canGoToWeb = false;
    std::vector<FindKinds> findKinds;
    // Only membership counts; one row lists some surfaces twice.
    std::vector<SurfaceTypes> surfaces;
    // Only the first entry is ever spawned.
    std::vector<EnemyKinds> childs;
    LocalStrings name = LocalStrings::ENEMY_Ant_h;
    LocalStrings description = LocalStrings::ENEMY_Ant_d;

    // Looked up at each reading, so they follow a language switch.
    std::string Name() const;
    std::string Description() const;
};

struct sDen {
    int attack = 0;
    int maxSpawnCount = 0;
    int generationProb = 0;
    int health = 0;
    EnemyKinds enemyKind = EnemyKinds::None;
    // Carried into the live den; no rule reads it.
    SurfaceTypes surface = SurfaceTypes::None;
    LocalStrings name = LocalStrings::DEN_Ant_h;
    LocalStrings description = LocalStrings::DEN_Ant_d;

    std::string Name() const;
    std::string Description() const;
};
