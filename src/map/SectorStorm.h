#pragma once
// The storm a story script may raise on a sector. While it stands no Vorlin enters the sector
// and the sector never fogs; three hits bring it down.
#include <functional>

#include "save/lSector.h"

class Sector;

class SectorStorm {
public:
    static constexpr int kLives = 3;

    int live = 0;
    bool isStorm = false;
    Sector* sector = nullptr;
    // Spawns only while fewer untamed enemies than this are on the map.
    const int minEnemies = 3;
    // Percent per turn.
    const int genEnemyProb = 30;

    void CreateStorm() {
        live = kLives;
        isStorm = true;
    }
    // The storm's turn in the enemies' turn: on levels whose storms send out enemies, while
    // fewer than `minEnemies` untamed enemies are on the map, a 0-99 roll of at most
    // `genEnemyProb` sends out a running snow spider. Then `AfterTurn`, when given.
    void ProcessTurn(const std::function<void()>& AfterTurn);
    // Sectors holding an untamed enemy; dens and the special walkers do not count.
    static int GetEnemiesCount();
    // A running snow spider appears on the storm and walks to its first free neighbour, in
    // direction order; with no free neighbour none appears.
    void GenerateEnemy();
    // One life less; at none left the storm dies.
    void Hurt();
    // The flag goes off before the campaign hears of it, so a save made then holds the change.
    // No redraw: the caller redraws.
    void Die();
    void Setup(const lSector& record) {
        isStorm = record.isStorm;
        live = record.stormLive;
    }
};
