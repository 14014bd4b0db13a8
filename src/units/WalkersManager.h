#pragma once
// The map's walker front: every other subsystem creates and removes enemies and dens through it
// and runs their turn through it. Removing one tells the campaign; creating one tells nothing.
#include <memory>

#include "enemies/EnemiesWalkersManager.h"

class WalkersManager {
public:
    // The enemies' roster first, then the Vorlin walkers.
    void Initialize();
    Enemy* CreateEnemy(Sector* sector, EnemyKinds kind) { return enemies_->CreateEnemy(sector, kind); }
    Den* CreateDen(Sector* sector, EnemyKinds kind) { return enemies_->CreateDen(sector, kind); }
    // Reports `EnemyDestroed` once; removing an enemy already gone does nothing.
    void DestroyEnemy(Enemy* enemy);
    // Reports `DenDestroed` once; removing a den already gone does nothing.
    void DestroyDen(Den* den);
    bool IsAllowedEnemyGeneration() const { return enemies_->IsAllowedEnemyGeneration(); }
    EnemiesWalkersManager* GetEnemyManager() { return enemies_.get(); }
    void StartNewGame() { enemies_->StartNewGame(); }
    void ProcessTurn() { enemies_->ProcessTurn(); }
    // Stops the Vorlins' figures' animations; nothing while no figure exists.
    void CloseAnimations() {}

private:
    std::unique_ptr<EnemiesWalkersManager> enemies_;
};
