#pragma once
// The map's walker front: it creates and removes enemies and dens and runs their turn.
#include <memory>

#include "enemies/EnemiesWalkersManager.h"

class WalkersManager {
public:
    void Initialize() {
        enemies_ = std::make_unique<EnemiesWalkersManager>();
        enemies_->Initialize();
    }
    EnemiesWalkersManager* GetEnemyManager() { return enemies_.get(); }
    void StartNewGame() { enemies_->StartNewGame(); }
    void ProcessTurn() { enemies_->ProcessTurn(); }

private:
    std::unique_ptr<EnemiesWalkersManager> enemies_;
};
