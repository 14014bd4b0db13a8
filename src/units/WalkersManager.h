#pragma once
// The map's walker front: every other subsystem creates and removes enemies and dens through it
// and runs their turn through it. Removing one tells the campaign; creating one tells nothing.
#include "engine/handle.h"
#include "enemies/EnemiesWalkersManager.h"

class WalkersManager {
public:
    // The enemies' roster on its own object (made once, kept by later games), emptied.
    void Initialize();
    // Nullptr when the kind cannot be made (logged).
    Enemy* CreateEnemy(Sector* sector, EnemyKinds kind) { return Roster() ? Roster()->CreateEnemy(sector, kind) : nullptr; }
    Den* CreateDen(Sector* sector, EnemyKinds kind) { return Roster() ? Roster()->CreateDen(sector, kind) : nullptr; }
    // Reports `EnemyDestroed` once; removing an enemy already gone does nothing. True when it
    // removed (and reported) it.
    bool DestroyEnemy(Enemy* enemy);
    // Reports `DenDestroed` once, as for an enemy.
    bool DestroyDen(Den* den);
    bool IsAllowedEnemyGeneration() const { return Roster() && Roster()->IsAllowedEnemyGeneration(); }
    EnemiesWalkersManager* GetEnemyManager() const { return Roster(); }
    void StartNewGame() {
        if (Roster()) Roster()->StartNewGame();
    }
    void ProcessTurn();
    // Ends every running animation of the Vorlins' figures at once, each with its end.
    void CloseAnimations();

private:
    eng::Handle<EnemiesWalkersManager> enemies_;
    EnemiesWalkersManager* Roster() const { return enemies_.get(); }
};
