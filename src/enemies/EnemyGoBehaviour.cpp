/*
 * Carries out one walking step. `Do` checks that the way is still open, may leave a web or poison
 * on the sector being left, moves the walker to the new sector, pays its price and starts the walk
 * clip. The walker therefore belongs to the new sector before it is seen arriving, and `Finish`
 * settles its position.
 */
#include "enemies/EnemyGoBehaviour.h"

#include "engine/engine.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/EnemyActionsProcessor.h"
#include "enemies/EnemyBonuses.h"
#include "frame/base/IDifLevel.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "units/actions/ActionWorld.h"

namespace {
constexpr int kChanceRoll = 100;

// Pets, peasants and the evil wizard on a level with weather walk in the open.
bool ClearsFogOnWalk(const Enemy& e) {
    const EnemyKinds k = e.properties.kind;
    return e.properties.isSlave || (k == EnemyKinds::WizardEvil && ActionWorld::IsLevelWithWeather()) ||
           k == EnemyKinds::PeasantMale || k == EnemyKinds::PeasantFemale;
}

Sounds StepSound(EnemyKinds kind) {
    if (!MapManager::Instance || !MapManager::Instance->walkersManager) return Sounds::None;
    const EnemiesWalkersManager* roster = MapManager::Instance->walkersManager->GetEnemyManager();
    return roster ? roster->GetEnemySoundStep(kind) : Sounds::None;
}
}  // namespace

void EnemyGoBehaviour::Do(Sector* target) {
    EnemyProperties& p = enemy->properties;
    if (p.isLair) {
        // A lair stays where it is but still pays, so the chain of steps uses up its power: a lair
        // with 2 points can pass here twice.
        p.SpendPower(1);
        processor->ContinueTurn();
        return;
    }
    Sector* old = enemy->walker.GetSector();
    // The way went stale (its sector is gone or someone else stands there now): no walk, and the
    // turn ends rather than asking again for the same way.
    if (!old || !target || target == old || target->walkPlace->IsBusyForWalker(enemy->walker)) {
        processor->FinishTurn();
        return;
    }
    // Read before the fog of the target may be cleared below. A walk from fog to fog is fast and
    // silent.
    const bool isFast = IsMovingInFog(*old, *target);
    if (!isFast) ActionWorld::Play(StepSound(p.kind));
    TryDoWeb(*old);
    TryDoPoison(*old);
    sector = target;
    enemy->walker.SetSector(target);
    if (ClearsFogOnWalk(*enemy)) {
        target->walkPlace->ClearFog();
        target->UpdateView();
    }
    // The price belongs to the sector entered, not the one left.
    p.SpendPower(target->walkPlace->walkPrice);
    processor->PlayGoToSector(true, isFast);
}

void EnemyGoBehaviour::Finish() { enemy->walker.PlaceToZeroPosition(); }

bool EnemyGoBehaviour::IsMovingInFog(const Sector& oldSector, const Sector& newSector) {
    return oldSector.walkPlace->IsFog() && newSector.walkPlace->IsFog();
}

bool EnemyGoBehaviour::RollWebChance() {
    const IDifLevel* preset = EnemyPreset();
    // Drawn even without a preset. A `webProb` of 30 succeeds on a roll of 30 and fails on 31.
    const int roll = eng::Engine::Current().gameRandom().Range(0, kChanceRoll);
    return preset && preset->webProb >= roll;
}

void EnemyGoBehaviour::TryDoWeb(Sector& left) const { TryLeaveMark(left, enemy->properties.isWeb, &IWalkPlace::Web); }

// Poison uses the same `webProb` chance as the web.
void EnemyGoBehaviour::TryDoPoison(Sector& left) const {
    TryLeaveMark(left, enemy->properties.isPoison, &IWalkPlace::Poison);
}

void EnemyGoBehaviour::TryLeaveMark(Sector& left, bool leavesIt, void (IWalkPlace::*mark)()) const {
    // Pets leave no marks, and a sector already marked keeps its mark. These checks precede the
    // roll, so a walk that can leave nothing draws no random number.
    if (!leavesIt || enemy->properties.isSlave || left.walkPlace->isWeb || left.walkPlace->isPoison) return;
    if (!RollWebChance()) return;
    ((*left.walkPlace).*mark)();
    left.UpdateView();
}
