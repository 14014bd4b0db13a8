/*
 * Carries out the steps that need no fight. Each `Do` remembers its sector and settles the price
 * or gain in the enemy's properties, and those that alter the sector also start that change and
 * redraw it. Most of this still happens with a null target, where only the work on the sector is
 * left out.
 */
#include "enemies/EnemySectorBehaviours.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "units/actions/ActionWorld.h"

namespace {
constexpr int kChangePrice = 10;
constexpr int kEatCure = 5;
constexpr int kChildPrice = 1;
constexpr int kSkipPrice = 5;
constexpr int kWebHurt = 1;
constexpr float kChangeSoundDelay = 0.3f;
}  // namespace

void EnemyChangeSectorBehaviour::Do(Sector* target) {
    ActionWorld::PlayLater(Sounds::OpenMap, kChangeSoundDelay);
    sector = target;
    ClearFog(target);
    // The price may exceed the power left: 3 becomes -7, which the properties allow.
    enemy->properties.SpendPower(kChangePrice);
    if (!target) return;
    target->changeSurfaceProcessor.StartChange(SurfaceTypes::SnowAfterCataclysm);
    target->UpdateView();
}

void EnemyCollectResBehaviour::Do(Sector* target) {
    enemy->properties.Cure(kEatCure);
    sector = target;
    if (!target) return;
    target->CollectResource(&EnemyCollectResBehaviour::AfterCollect);
    target->UpdateView();
}

void EnemyCreateChildBehaviour::Do() { Do(enemy->childsCreator ? enemy->childsCreator->GetSectorForEnemy() : nullptr); }

void EnemyCreateChildBehaviour::Do(Sector* target) {
    sector = target;
    if (target && enemy->childsCreator) enemy->childsCreator->CreateChild(target);
    // Paid even when no free neighbour was found, so a failed attempt still uses up a step point.
    enemy->properties.SpendPower(kChildPrice);
}

void EnemySkipBehaviour::Do(Sector* target) {
    sector = target;
    enemy->properties.SpendPower(kSkipPrice);
    enemy->UpdateView();
}

void EnemyWebBehaviour::Do(Sector* target) {
    sector = target;
    if (target) {
        target->walkPlace->Web();
        target->UpdateView();
    }
    EnemyProperties& p = enemy->properties;
    // A web costs health and no power; the floor of 0 means that spinning at 1 health leaves the
    // enemy dead by `IsDead`.
    p.health = std::max(0, p.health - kWebHurt);
    Finish();
}
