#pragma once
// A den's spawn rule: one roll every turn of a living den, its chance from the preset, the row
// and the den's wounds, the two caps, and the first free neighbour the spawned kind may stand on.
#include <functional>

#include "enemies/kinds/EnemyKinds.h"

class Den;
class Sector;

class DenEnemyCreator {
public:
    explicit DenEnemyCreator(Den& owner) : den(&owner) {}

    // The callback of the den's turn in progress.
    std::function<void()> AfterTurn;
    Den* den;

    void Initialize(Den& owner) { den = &owner; }
    void ProcessTurn(std::function<void()> afterTurn);
    // Draws the roll first, whatever follows; the turn's callback always runs before it returns.
    void TryToGenerateEnemy();
    // 1.3 below half the row's health (integer halving), else 1.
    float GetEnemyGenDeathBonus() const;
    // The real enemies under the preset's cap, then the kind under the den's cap.
    bool IsAllowedEnemyGeneration() const;
    // Untamed enemies of that kind, whoever made them.
    int GetEnemyCount(EnemyKinds kind) const;
    // At least 1: the row's cap and the preset's bonus.
    int GetMaxSpawnCount() const;
    void GenerateEnemy();
    Sector* GetSectorForEnemy() const;
    static bool IsInFog(const Sector& oldSector, const Sector& newSector);

private:
    void Finish();
};
