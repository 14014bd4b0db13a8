#include "enemies/EnemyActionsProcessor.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyRegenerationProcessor.h"

void EnemyActionsProcessor::ProcessTurn() {
    isTurnRunning_ = true;
    NextStep();
}

void EnemyActionsProcessor::FinishTurn() {
    if (!isTurnRunning_) return;
    isTurnRunning_ = false;
    EnemyRegenerationProcessor::Process(*enemy);
    enemy->walker.FinishTurn();
}
