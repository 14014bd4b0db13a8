#pragma once
// A lair's children: whether it may make one now and where, and the making.
#include <vector>

#include "enemies/sEnemy.h"

class Enemy;
class Sector;

class EnemyChildsCreator {
public:
    explicit EnemyChildsCreator(Enemy& owner) : enemy(&owner) {}

    Enemy* enemy;
    // The row's child kinds; empty for every kind but the lairs.
    std::vector<EnemyKinds> childs;

    void Setup(const sEnemy& row) { childs = row.childs; }
    bool IsChildsCreator() const { return !childs.empty(); }
    // A lair, room in the roster, a free neighbour and a Vorlin near, asked in that order.
    bool IsAllowedEnemyGeneration() const;
    // Every enemy of the roster counts, pets, peasants and traders included.
    bool IsAllowedEnemyCount() const;
    bool IsTrollNear() const;
    // The first neighbour in direction order with nobody on it (alive or dead) that is not the
    // village; nullptr when there is none.
    Sector* GetSectorForEnemy() const;
    bool IsAllowedSpaceNear() const { return GetSectorForEnemy() != nullptr; }
    bool IsHurted() const;
    static bool IsInFog(const Sector& oldSector, const Sector& newSector);
    // The child walks from the lair to `sector`; it acts from the next turn on.
    void CreateChild(Sector* sector);
};
