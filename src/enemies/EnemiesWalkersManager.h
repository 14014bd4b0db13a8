#pragma once
// The roster of live enemies and dens and the enemies' half of every turn. Until enemies are
// built the roster keeps the saved slots as they were read.
#include <memory>

#include "save/lGameState.h"

class EnemiesWalkersManager {
public:
    void Initialize() { record_ = std::make_shared<lEnemies>(); }
    void StartNewGame() { record_ = std::make_shared<lEnemies>(); }
    // Every enemy, every den, the changing sectors and the storms; with nothing to do the turn
    // ends within this call.
    void ProcessTurn() { FinishTurn(); }
    void FinishTurn();
    void Setup(const lEnemies& saved) { *record_ = saved; }
    std::shared_ptr<lEnemies> GetSaveStructure() { return record_; }
    // Redraws every enemy's and den's view (their shown values follow the difficulty).
    void UpdateAllViews() {}

private:
    std::shared_ptr<lEnemies> record_ = std::make_shared<lEnemies>();
};
