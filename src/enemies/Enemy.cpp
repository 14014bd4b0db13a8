#include "enemies/Enemy.h"

#include "enemies/Den.h"
#include "frame/services/DifficultManager.h"
#include "map/MapManager.h"

namespace {
int DifficultyAttackBonus() {
    return DifficultManager::Instance ? DifficultManager::Instance->difLevel->enemyAttackBonus : 0;
}

bool IsPeasant(WalkerTypes t) { return t == WalkerTypes::PeasantMale || t == WalkerTypes::PeasantFemale; }

// The enemy of a walker of type `Enemy`; none for any other walker.
const Enemy* EnemyOf(const IMapWalker& w) {
    if (w.walkerType != WalkerTypes::Enemy) return nullptr;
    const auto* e = dynamic_cast<const EnemyWalker*>(&w);
    return e ? e->enemy : nullptr;
}
}  // namespace

int EnemyProperties::GetAttackWithBonus() const { return attack + DifficultyAttackBonus(); }

WalkerTypes Enemy::WalkerTypeOf(EnemyKinds kind) {
    switch (kind) {
        case EnemyKinds::Trader: return WalkerTypes::Trader;
        case EnemyKinds::Winterella: return WalkerTypes::Winterella;
        case EnemyKinds::PeasantMale: return WalkerTypes::PeasantMale;
        case EnemyKinds::PeasantFemale: return WalkerTypes::PeasantFemale;
        case EnemyKinds::WizardEvil: return WalkerTypes::EvilWizard;
        default: return WalkerTypes::Enemy;
    }
}

bool EnemyWalker::IsOpponentForWalker(const IMapWalker& walker) const {
    const EnemyProperties& me = enemy->properties;
    const Enemy* other = EnemyOf(walker);
    switch (walkerType) {
        case WalkerTypes::Enemy:
            if (!walker.IsAlive() || !IsAlive() || &walker == this || me.isSlave) return false;
            return walker.walkerType == WalkerTypes::Troll || IsPeasant(walker.walkerType) ||
                   (other && other->properties.isSlave);
        case WalkerTypes::PeasantMale:
        case WalkerTypes::PeasantFemale:
            if (me.IsDead()) return false;
            return walker.walkerType == WalkerTypes::Winterella || (other && !other->properties.isSlave);
        case WalkerTypes::Winterella:
            if (me.IsDead()) return false;
            return walker.walkerType == WalkerTypes::Troll || IsPeasant(walker.walkerType) ||
                   (other && other->properties.isSlave);
        default:
            // Nobody fights the trader or the evil wizard.
            return false;
    }
}

bool EnemyWalker::IsFogScout() const { return walkerType == WalkerTypes::Enemy && enemy->properties.isSlave; }

bool EnemyWalker::IsAlive() const { return !enemy->properties.IsDead(); }

int EnemyWalker::GetAttack() const { return enemy->properties.GetAttackWithBonus(); }

void EnemyWalker::Hurt(int hurt) { enemy->properties.Hurt(hurt); }

bool DenWalker::IsOpponentForWalker(const IMapWalker& walker) const {
    return den->properties.health > 0 && walker.IsAlive() && &walker != this && walker.walkerType == WalkerTypes::Troll;
}

bool DenWalker::IsAlive() const { return den->properties.health > 0; }

int DenWalker::GetAttack() const { return den->properties.attack + DifficultyAttackBonus(); }

void DenWalker::Hurt(int hurt) {
    den->properties.health = den->properties.health - hurt < 0 ? 0 : den->properties.health - hurt;
}

void DenWalker::CheckDead() {
    if (den->properties.health > 0) return;
    if (MapManager::Instance && MapManager::Instance->walkersManager)
        MapManager::Instance->walkersManager->DestroyDen(den);
}
