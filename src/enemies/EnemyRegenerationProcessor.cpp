/*
 * Heals an enemy by its regeneration, never past its maximum, then redraws it and shows the points
 * gained where no fog hides them.
 */
#include "enemies/EnemyRegenerationProcessor.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"

namespace {
// The pop-up follows the badge's redraw.
constexpr float kPopUpDelay = 0.3f;
}  // namespace

int EnemyRegenerationProcessor::GetRegenerationPoints(int regMax, int health, int healthMax) {
    // With 3 health missing and a regeneration of 5, the result is 3.
    return std::min(healthMax - health, regMax);
}

void EnemyRegenerationProcessor::Process(Enemy& enemy) {
    EnemyProperties& p = enemy.properties;
    // A loaded health may exceed the maximum; 50 of 40 would otherwise give -10 points and lower
    // it.
    if (p.health <= 0 || p.health >= p.healthMax) return;
    const int points = GetRegenerationPoints(p.regeneration, p.health, p.healthMax);
    p.health = std::min(p.healthMax, p.health + points);
    enemy.UpdateView();
    const Sector* s = enemy.walker.GetSector();
    if (s && !s->walkPlace->IsFog()) enemy.walker.ShowMovingMessage(PopUpMessageType::Health, points, kPopUpDelay);
}
