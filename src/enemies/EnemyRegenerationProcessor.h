#pragma once
// The health an enemy regains at the end of each of its own turns.
class Enemy;

class EnemyRegenerationProcessor {
public:
    // Nothing for a dead or whole enemy; a pop-up of the points unless its sector is fogged.
    static void Process(Enemy& enemy);
    static int GetRegenerationPoints(int regMax, int health, int healthMax);
};
