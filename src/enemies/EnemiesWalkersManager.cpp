#include "enemies/EnemiesWalkersManager.h"

#include "frame/GameManager.h"

void EnemiesWalkersManager::FinishTurn() {
    if (GameManager::Instance) GameManager::Instance->FinishEnemyTurn();
}
