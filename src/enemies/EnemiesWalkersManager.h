#pragma once
// The roster of live enemies and dens and the enemies' half of every turn. The enemies' own
// steps come with the enemies; until then the roster creates, removes, counts, saves and
// restores them, and their turn ends within the call.
#include <memory>
#include <vector>

#include "enemies/Den.h"
#include "enemies/Enemy.h"
#include "save/lGameState.h"

class Sector;

class EnemiesWalkersManager {
public:
    EnemiesWalkersManager();
    ~EnemiesWalkersManager();
    EnemiesWalkersManager(const EnemiesWalkersManager&) = delete;
    EnemiesWalkersManager& operator=(const EnemiesWalkersManager&) = delete;

    // An empty roster.
    void Initialize();
    // Every enemy and den goes at once.
    void StartNewGame();
    // Every enemy, every den, the changing sectors and the storms; with nothing to do the turn
    // ends within this call.
    void ProcessTurn() { FinishTurn(); }
    void FinishTurn();

    // A live enemy of the kind on the sector, owned by the roster from now on.
    Enemy* CreateEnemy(Sector* sector, EnemyKinds kind);
    Den* CreateDen(Sector* sector, EnemyKinds kind);
    // Off the roster; the object stays (filling its sector's slot with its last health) until
    // the current frame ends. False when it is not on the roster (already removed).
    bool DestroyEnemy(Enemy* enemy);
    bool DestroyDen(Den* den);

    const std::vector<std::unique_ptr<Enemy>>& GetEnemies() const { return enemies_; }
    const std::vector<std::unique_ptr<Den>>& GetDens() const { return dens_; }
    // Free enemies of walker type `Enemy` plus every witch.
    int GetRealEnemiesCount() const;
    // The real enemies are fewer than the difficulty's cap.
    bool IsAllowedEnemyGeneration() const;

    // The saved roster: one enemy per active enemy slot, one den per active den slot. Throws for
    // a slot whose cell holds no sector.
    void Setup(const lEnemies& saved);
    std::shared_ptr<lEnemies> GetSaveStructure();
    // Redraws every enemy's and den's view (their shown values follow the difficulty).
    void UpdateAllViews() {}

private:
    std::vector<std::unique_ptr<Enemy>> enemies_;
    std::vector<std::unique_ptr<Den>> dens_;
    std::shared_ptr<lEnemies> record_ = std::make_shared<lEnemies>();
};
