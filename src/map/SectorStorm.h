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
    // The storm's turn in the enemies' turn. Its spawning comes with the storms; until then it
    // only calls back when given a callback.
    void ProcessTurn(const std::function<void()>& AfterTurn) {
        if (AfterTurn) AfterTurn();
    }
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
