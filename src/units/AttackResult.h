#pragma once
// The village's record of the last enemy assault: the buildings it lowered, in order, and the
// enemy that made it. One per village, reused for every assault.
#include <vector>

#include "engine/handle.h"

class Building;
class Enemy;

struct AttackResult {
    std::vector<Building*> destroyedBuildings;
    eng::Handle<Enemy> enemy;

    // A new assault: the list starts empty again.
    void Start(Enemy* assailant) {
        destroyedBuildings.clear();
        enemy = assailant;
    }
};
