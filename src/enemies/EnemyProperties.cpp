/*
 * Fills and updates an enemy's values. The kind's row sets the base, a saved record then replaces
 * part of it, and `ProcessTurn` keeps the master and the change delay current. Attack bonuses are
 * added when asked for, while the health bonus is stored in the maximum and so has to be refreshed
 * when the level changes.
 */
#include "enemies/EnemyProperties.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "enemies/EnemyBonuses.h"
#include "frame/base/IDifLevel.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "save/lEnemies.h"
#include "units/ITroll.h"
#include "units/TrollsManager.h"

void EnemyProperties::Setup(const sEnemy& row) {
    canGoToWeb = row.canGoToWeb;
    regeneration = row.regeneration;
    attack = row.attack;
    isSlave = row.isSlave;
    isPoison = row.isPoison;
    isTrader = row.isTrader;
    isLair = row.isLair;
    kind = static_cast<EnemyKinds>(row.kind);
    isPredator = row.isPredator;
    isDestroyer = row.isDestroyer;
    isWeb = row.isWeb;
    AIRadius = row.AIRadius;
    name = row.Name();
    power = powerMax = row.power;
    health = healthMax = row.healthMax + LevelEnemyHealthBonus();
    findKinds = row.findKinds;
    surfaces = row.surfaces;
    isStopped = false;
    delayChangeSector = 0;
    master = TrollTypes::NONE;
    isFinallyDead = false;
}

void EnemyProperties::FollowLevelHealthBonus(const sEnemy& row) { healthMax = row.healthMax + LevelEnemyHealthBonus(); }

// Replaces only what the record holds; surfaces, finds, attack and both maximums must already come
// from the row, which would also reset these values if it were applied later.
void EnemyProperties::Setup(const lEnemy& saved) {
    power = saved.power;
    health = saved.health;
    isSlave = saved.isSlave;
    isStopped = saved.isStopped;
    master = static_cast<TrollTypes>(saved.master);
    delayChangeSector = saved.changeSectorDelay;
}

void EnemyProperties::ProcessTurn() {
    if (HasMaster()) {
        const ITroll* leader = GetMaster();
        // A master that can't be found counts as dead. The slave flag is cleared along with the
        // master, so the enemy doesn't stay on the Vorlins' side without a leader.
        if (!leader || leader->parameters.IsDead()) {
            isSlave = false;
            ClearMaster();
            if (enemy) enemy->UpdateView();
        }
    }
    if (delayChangeSector > 0) --delayChangeSector;
}

void EnemyProperties::SetMaster(const ITroll& troll) { master = troll.trollType; }

ITroll* EnemyProperties::GetMaster() const {
    if (!HasMaster() || !TrollsManager::Instance) return nullptr;
    return TrollsManager::Instance->GetTroll(master);
}

void EnemyProperties::FinishChangeSector() {
    const IDifLevel* preset = EnemyPreset();
    // With a delay of 3, three calls of `ProcessTurn` must pass before `CanChangeSector` holds
    // again; without a preset there is no wait.
    delayChangeSector = preset ? preset->changeSectorDelay : 0;
}

int EnemyProperties::GetAttackWithBonus() const {
    // Bonuses may be negative: an attack of 2 with bonuses of -3 and 0 would be -1 and is raised
    // to 1.
    return std::max(1, attack + PresetEnemyAttackBonus() + LevelEnemyAttackBonus());
}

bool EnemyProperties::IsEat(FindKinds find) const {
    return std::find(findKinds.begin(), findKinds.end(), find) != findKinds.end();
}

bool EnemyProperties::CanMove(SurfaceTypes surface) const {
    return std::find(surfaces.begin(), surfaces.end(), surface) != surfaces.end();
}

bool EnemyProperties::CanMove(const Sector& s) const {
    if (!CanMove(s.surface.surfaceType) || s.storm.isStorm) return false;
    // One flag covers both marks: `canGoToWeb` also decides whether a poisoned sector may be
    // entered.
    if (!s.walkPlace->isWeb && !s.walkPlace->isPoison) return true;
    return canGoToWeb;
}
