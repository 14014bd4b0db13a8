#pragma once
// The enemy side of a sector. It holds nothing yet: its load and its turn do nothing.
#include "save/lSector.h"

class Sector;

class EnemySpawn {
public:
    explicit EnemySpawn(Sector* s) : sector(s) {}

    Sector* sector;

    void Setup(const lSector& /*loadedSector*/) {}
    void ProcessTurn() {}
};
