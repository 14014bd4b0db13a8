#pragma once
// The roster of every live enemy and den, and the enemies' half of every turn: each enemy in
// turn, then each den, then each sector whose surface is changing, then (from the 25th level)
// each storm, then the hand-back. A component beside the builder, the assets and the kind
// tables; the rest of the game reaches it through the walkers' front.
#include <deque>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "enemies/Den.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAssets.h"
#include "enemies/EnemyWalkerBuilder.h"
#include "save/lEnemies.h"

class Sector;

class EnemiesWalkersManager : public eng::Component {
public:
    EnemyWalkerBuilder* enemyBuilder = nullptr;
    EnemyAssets* enemyAssets = nullptr;
    // True while one enemy's or one den's turn runs.
    bool isEnemyTurn = false;

    // Once per roster: the builder with its tables, the assets, and an empty roster.
    void Initialize();
    void StartNewGame() { ClearEnemiesAndDens(); }
    // Every enemy and den goes at once, without a report; their sectors are free from now on.
    void ClearEnemiesAndDens();

    // Appended to the roster; nullptr (nothing made) when the kind cannot be made.
    Enemy* CreateEnemy(Sector* sector, EnemyKinds kind);
    Den* CreateDen(Sector* sector, EnemyKinds kind);
    // Off the roster and its sector; a killed one tells the achievements. False when it was not
    // on the roster (already removed): nothing happens then.
    bool DestroyEnemy(Enemy* enemy);
    bool DestroyDen(Den* den);
    // Drops an entry whose object went without the roster.
    void Forget(Enemy* enemy);
    void Forget(Den* den);

    const std::vector<Enemy*>& GetEnemies() const { return enemies_; }
    const std::vector<Den*>& GetDens() const { return dens_; }
    int GetEnemiesCount() const { return static_cast<int>(enemies_.size()); }
    int GetDensCount() const { return static_cast<int>(dens_.size()); }
    int GetEnemyCount(EnemyKinds kind) const;
    // Dens that spawn `kind`.
    int GetDensCount(EnemyKinds kind) const;
    // Free enemies of walker type `Enemy` plus every witch.
    int GetRealEnemiesCount() const;
    // The real enemies are fewer than the difficulty's cap.
    bool IsAllowedEnemyGeneration() const;
    // The Vorlins' pets: slaves that are no peasants.
    int GetSlavesCount() const;
    // Sends the first pet in roster order away (taming a new one calls it); no report.
    void KillSlaves();
    // Every pet runs free again.
    void FreeSlaves();
    const sEnemy& GetSEnemy(EnemyKinds kind) const { return enemyBuilder->GetSEnemy(kind); }
    // Every creature's maximum health follows the current level's bonus (a new level began).
    void FollowLevelHealthBonus();
    const sDen& GetSDen(EnemyKinds kind) const { return enemyBuilder->GetSDen(kind); }
    std::string GetEnemyDenSprite(EnemyKinds kind) const { return enemyAssets->GetSpriteDen(kind); }
    Sounds GetEnemySoundDeath(EnemyKinds kind) const { return enemyAssets->GetSoundDeath(kind); }
    Sounds GetEnemySoundWin(EnemyKinds kind) const { return enemyAssets->GetSoundWin(kind); }
    Sounds GetEnemySoundStep(EnemyKinds kind) const { return enemyAssets->GetSoundStep(kind); }
    Sounds GetEnemySoundEat(EnemyKinds kind) const { return enemyAssets->GetSoundEat(kind); }
    // Every enemy's view, then every den's (their shown values follow the difficulty).
    void UpdateAllViews();

    // Starts the half-turn; it returns when the first wait begins, and with nothing to wait for
    // the turn is handed back within this call.
    void ProcessTurn();
    // Stops the roster's routines and hands the turn back, once per half-turn.
    void FinishTurn();
    bool IsTurnRunning() const { return phase_ != Phase::Idle; }

    // The saved roster: every active slot in slot order; the file was validated before.
    void Setup(const lEnemies& saved);
    // Refills the record in place: slot i for roster entry i.
    std::shared_ptr<lEnemies> GetSaveStructure();

private:
    enum class Phase { Idle, Enemies, Dens, Sectors };

    std::vector<Enemy*> enemies_;
    std::vector<Den*> dens_;
    std::deque<eng::Handle<Enemy>> enemiesToTurn_;
    // The enemy whose own turn runs.
    eng::Handle<Enemy> enemyInTurn_;
    std::deque<eng::Handle<Den>> densToTurn_;
    std::deque<eng::Handle<Sector>> sectorsToTurn_;
    std::shared_ptr<lEnemies> record_ = std::make_shared<lEnemies>();
    Phase phase_ = Phase::Idle;

    void ProcessTurnEnemies();
    eng::Routine ProcessEnemyTurnCor();
    void NotifyAfterEnemyTurn();
    Enemy* TakeNextEnemy();
    void CheckOnEnemyDeath();
    void ProcessTurnDens();
    eng::Routine ProcessDenTurnCor();
    void NotifyAfterDenTurn();
    Den* TakeNextDen();
    void CheckOnDensDeath();
    void ProcessSectorsTurn();
    void NotifyAfterSectorTurn();
    void ProcessStormTurn();
    // Off the list and off its sector, and the object queued to go at the end of the frame.
    void Remove(Enemy* enemy);
    void Remove(Den* den);
};
