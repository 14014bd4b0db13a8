#pragma once
// An enemy's assault on the village costs one building level: the wall's while it stands,
// otherwise one built building's drawn at random (never the Tree or the Princess's house).
#include <string>
#include <vector>

#include "enemies/Enemy.h"  // the record holds a handle to the attacker
#include "units/AttackResult.h"

class Building;
class Village;

class VillageAttackProcessor {
public:
    // Keeps the village; the last assault's record starts empty.
    void Initialize(Village* owner);
    // Lowers the chosen building and records it with the attacker (which may be gone later).
    void ProcessEnemyAttack(Enemy* enemy);
    const AttackResult& GetAttackResults() const { return result; }
    // The report: what was lowered, or that nothing was.
    static std::string GetAttackDescr(const AttackResult& result);

    // The wall alone while it stands above 0, shown or not; otherwise one random candidate, or
    // nothing when there is none.
    std::vector<Building*> ChoseBuildingsForDestroy() const;
    // Built buildings other than the Tree and the Princess's house, in the village's order.
    std::vector<Building*> GetAvBuildingsForDestroy() const;
    // One candidate drawn uniformly; empty for no candidates.
    static std::vector<Building*> GetRandomBuildingsForDestroy(const std::vector<Building*>& candidates);

    Village* village = nullptr;
    AttackResult result;
};
