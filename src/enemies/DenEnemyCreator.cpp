/*
 * Decides once a turn whether a den puts a new enemy on the map. When the chance meets the roll
 * and both caps leave room, GenerateEnemy picks a neighbouring sector, creates the enemy there and
 * lets it walk out from the den. Finish runs the turn's callback whether or not anything was
 * spawned.
 */
#include "enemies/DenEnemyCreator.h"

#include <algorithm>
#include <utility>

#include "enemies/Den.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/EnemyBonuses.h"
#include "engine/engine.h"
#include "frame/base/IDifLevel.h"
#include "frame/base/Settings.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"

namespace {
WalkersManager* Front() { return MapManager::Instance ? MapManager::Instance->walkersManager.get() : nullptr; }
EnemiesWalkersManager* Roster() { return Front() ? Front()->GetEnemyManager() : nullptr; }
}  // namespace

void DenEnemyCreator::ProcessTurn(std::function<void()> afterTurn) {
    AfterTurn = std::move(afterTurn);
    TryToGenerateEnemy();
}

void DenEnemyCreator::TryToGenerateEnemy() {
    const int roll = eng::Engine::HasCurrent() ? eng::Engine::Current().gameRandom().Range(0, 100) : 0;
    const IDifLevel* preset = EnemyPreset();
    const float factor = preset ? preset->kEnemyProb : 1.0f;
    const float chance = factor * static_cast<float>(den->properties.generationProb) * GetEnemyGenDeathBonus();
    // With a probability of 25, a factor of 1 and a wound bonus of 1.3 the chance is 32.5, so a
    // roll of 32 passes and 33 does not.
    if (chance >= static_cast<float>(roll) && IsAllowedEnemyGeneration()) GenerateEnemy();
    Finish();
}

float DenEnemyCreator::GetEnemyGenDeathBonus() const {
    const EnemiesWalkersManager* roster = Roster();
    // Without a row the current health is its own reference, so a living den gets no bonus.
    int reference = den->properties.health;
    if (roster && roster->enemyBuilder && roster->enemyBuilder->HasDen(den->properties.enemyKind))
        reference = roster->GetSDen(den->properties.enemyKind).health;
    // A reference of 25 halves to 12, so the bonus starts at 11 health.
    return den->properties.health < reference / 2 ? Settings::enemyGenDeathBonus : 1.0f;
}

bool DenEnemyCreator::IsAllowedEnemyGeneration() const {
    const WalkersManager* front = Front();
    if (!front || !front->IsAllowedEnemyGeneration()) return false;
    return GetEnemyCount(den->properties.enemyKind) < GetMaxSpawnCount();
}

int DenEnemyCreator::GetEnemyCount(EnemyKinds kind) const {
    const EnemiesWalkersManager* roster = Roster();
    if (!roster) return 0;
    int n = 0;
    // Each match adds 1. Slaves are left out, so they take up none of the den's room.
    for (const Enemy* e : roster->GetEnemies()) n += e->properties.kind == kind && !e->properties.isSlave;
    return n;
}

int DenEnemyCreator::GetMaxSpawnCount() const {
    const IDifLevel* preset = EnemyPreset();
    return std::max(1, den->properties.maxSpawnCount + (preset ? preset->enemyMaxCountBonusCurType : 0));
}

void DenEnemyCreator::GenerateEnemy() {
    Sector* target = GetSectorForEnemy();
    WalkersManager* front = Front();
    Sector* home = den->walker.GetSector();
    // Tested before anything is created: a den with no free neighbour makes no enemy and its turn
    // just ends.
    if (!target || !front || !home) return;
    Enemy* spawned = front->CreateEnemy(target, den->properties.enemyKind);
    if (!spawned) return;
    // The enemy is made on its target, then its figure is set back at the den so that it has a way
    // to walk, while its sector is the target.
    spawned->walker.PlaceAtSectorTransform(home);
    spawned->walker.SetSector(target);
    // Not a step of its own: nothing at the end of this walk (no trap) and no wait for it.
    spawned->PlayGoToSector(true, IsInFog(*home, *target));
}

Sector* DenEnemyCreator::GetSectorForEnemy() const {
    const Sector* home = den->walker.GetSector();
    const EnemiesWalkersManager* roster = Roster();
    // A roster is reached only through a MapManager, so Instance needs no test of its own here.
    if (!home || !roster || !MapManager::Instance->sectorsStructure) return nullptr;
    const sEnemy& row = roster->GetSEnemy(den->properties.enemyKind);
    for (Sector* s : MapManager::Instance->sectorsStructure->GetNeighbours(*home, 1)) {
        // The first fitting sector in the neighbours' order wins; no random draw is spent on the
        // choice.
        if (s->surface.surfaceType == SurfaceTypes::Village || s->walkPlace->IsBusyForWalker()) continue;
        if (std::find(row.surfaces.begin(), row.surfaces.end(), s->surface.surfaceType) != row.surfaces.end()) return s;
    }
    return nullptr;
}

bool DenEnemyCreator::IsInFog(const Sector& oldSector, const Sector& newSector) {
    return EnemyChildsCreator::IsInFog(oldSector, newSector);
}

void DenEnemyCreator::Finish() {
    // The callback is moved out and the member cleared before the call, so a callback that leads
    // to another turn of this den finds AfterTurn free and its new value is not wiped afterwards.
    auto after = std::move(AfterTurn);
    AfterTurn = nullptr;
    if (after) after();
}
