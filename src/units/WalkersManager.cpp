#include "units/WalkersManager.h"

#include "campaign/LevelManager.h"
#include "frame/services/AchivManager.h"

namespace {
void Report(LevelTargetActions action) {
    if (LevelManager::Instance) LevelManager::Instance->ProcessAction(action);
}
}  // namespace

void WalkersManager::Initialize() {
    enemies_ = std::make_unique<EnemiesWalkersManager>();
    enemies_->Initialize();
}

void WalkersManager::DestroyEnemy(Enemy* enemy) {
    if (!enemy) return;
    const bool killed = enemy->properties.IsDead();
    const bool snowSpider = enemy->properties.kind == EnemyKinds::SnowSpider;
    if (!enemies_->DestroyEnemy(enemy)) return;
    if (killed && AchivManager::Instance) {
        AchivManager::Instance->ProcessAction(AchivActions::EnemyIsKilled);
        if (snowSpider) AchivManager::Instance->ProcessAction(AchivActions::SnowSpiderIsWinned);
    }
    Report(LevelTargetActions::EnemyDestroed);
}

void WalkersManager::DestroyDen(Den* den) {
    if (den && enemies_->DestroyDen(den)) Report(LevelTargetActions::DenDestroed);
}
