// The enemies' half of every turn, phase by phase.
#include <vector>

#include "enemies/EnemiesWalkersManager.h"
#include "enemies/EnemyBonuses.h"
#include "frame/base/ITurnFlow.h"
#include "map/MapManager.h"
#include "map/Sector.h"

namespace {
// Storms act in the enemies' turn from the 25th level on.
constexpr int kLastLevelWithoutStorms = 23;

const std::vector<Sector*>* AllSectors() {
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return nullptr;
    return &MapManager::Instance->sectorsStructure->GetAllSectors();
}
}  // namespace

void EnemiesWalkersManager::ProcessTurn() {
    // A half-turn already running goes on; a second start would hand back twice.
    if (phase_ != Phase::Idle) return;
    ProcessTurnEnemies();
}

void EnemiesWalkersManager::ProcessTurnEnemies() {
    phase_ = Phase::Enemies;
    // A snapshot: what is made during the turn acts from the next turn on.
    enemiesToTurn_.clear();
    for (Enemy* e : enemies_) enemiesToTurn_.emplace_back(e);
    if (enemiesToTurn_.empty()) {
        CheckOnEnemyDeath();
        ProcessTurnDens();
        return;
    }
    StartRoutine("ProcessEnemyTurnCor", ProcessEnemyTurnCor());
}

Enemy* EnemiesWalkersManager::TakeNextEnemy() {
    while (!enemiesToTurn_.empty()) {
        Enemy* e = enemiesToTurn_.front().get();
        enemiesToTurn_.pop_front();
        // Removed before its place came (a pet killed in this turn, a script): no turn.
        if (e && !e->isRemoved) return e;
    }
    return nullptr;
}

eng::Routine EnemiesWalkersManager::ProcessEnemyTurnCor() {
    isEnemyTurn = false;
    while (Enemy* next = TakeNextEnemy()) {
        isEnemyTurn = true;
        next->ProcessTurn([this] { NotifyAfterEnemyTurn(); });
        if (phase_ != Phase::Enemies) co_return;
        // An enemy taken off the map in the middle of its turn calls back no more. The condition
        // captures `this` alone: a temporary with a non-trivial capture inside `co_await` is
        // destroyed twice by the compiler we build with.
        enemyInTurn_ = next;
        co_await eng::Until([this] { return !isEnemyTurn || !enemyInTurn_ || enemyInTurn_->isRemoved; });
        if (phase_ != Phase::Enemies) co_return;
    }
    // The rest of the queue was removed meanwhile.
    CheckOnEnemyDeath();
    ProcessTurnDens();
}

void EnemiesWalkersManager::NotifyAfterEnemyTurn() {
    if (phase_ != Phase::Enemies) return;
    isEnemyTurn = false;
    bool anyLeft = false;
    for (const auto& h : enemiesToTurn_)
        if (const Enemy* e = h.get(); e && !e->isRemoved) anyLeft = true;
    if (anyLeft) return;
    enemiesToTurn_.clear();
    CheckOnEnemyDeath();
    ProcessTurnDens();
}

void EnemiesWalkersManager::CheckOnEnemyDeath() {
    std::vector<Enemy*> dead;
    for (Enemy* e : enemies_)
        if (e->properties.health <= 0) dead.push_back(e);
    for (Enemy* e : dead) DestroyEnemy(e);
}

void EnemiesWalkersManager::ProcessTurnDens() {
    StopAllRoutines();
    phase_ = Phase::Dens;
    isEnemyTurn = false;
    densToTurn_.clear();
    for (Den* d : dens_) densToTurn_.emplace_back(d);
    if (densToTurn_.empty()) {
        ProcessSectorsTurn();
        return;
    }
    StartRoutine("ProcessDenTurnCor", ProcessDenTurnCor());
}

Den* EnemiesWalkersManager::TakeNextDen() {
    while (!densToTurn_.empty()) {
        Den* d = densToTurn_.front().get();
        densToTurn_.pop_front();
        if (d && !d->isRemoved) return d;
    }
    return nullptr;
}

eng::Routine EnemiesWalkersManager::ProcessDenTurnCor() {
    isEnemyTurn = false;
    while (Den* next = TakeNextDen()) {
        isEnemyTurn = true;
        next->ProcessTurn([this] { NotifyAfterDenTurn(); });
        if (phase_ != Phase::Dens) co_return;
        co_await eng::Until([this] { return !isEnemyTurn; });
        if (phase_ != Phase::Dens) co_return;
    }
    CheckOnDensDeath();
    ProcessSectorsTurn();
}

void EnemiesWalkersManager::NotifyAfterDenTurn() {
    if (phase_ != Phase::Dens) return;
    isEnemyTurn = false;
    bool anyLeft = false;
    for (const auto& h : densToTurn_)
        if (const Den* d = h.get(); d && !d->isRemoved) anyLeft = true;
    if (anyLeft) return;
    densToTurn_.clear();
    CheckOnDensDeath();
    ProcessSectorsTurn();
}

void EnemiesWalkersManager::CheckOnDensDeath() {
    std::vector<Den*> dead;
    for (Den* d : dens_)
        if (d->properties.health <= 0) dead.push_back(d);
    for (Den* d : dead) DestroyDen(d);
}

void EnemiesWalkersManager::ProcessSectorsTurn() {
    StopAllRoutines();
    phase_ = Phase::Sectors;
    sectorsToTurn_.clear();
    if (const auto* all = AllSectors())
        for (Sector* s : *all)
            if (s->changeSurfaceProcessor.isChanging) sectorsToTurn_.emplace_back(s);
    NotifyAfterSectorTurn();
}

void EnemiesWalkersManager::NotifyAfterSectorTurn() {
    if (phase_ != Phase::Sectors) return;
    while (!sectorsToTurn_.empty()) {
        Sector* s = sectorsToTurn_.front().get();
        sectorsToTurn_.pop_front();
        // A change cancelled meanwhile would never call back.
        if (!s || !s->changeSurfaceProcessor.isChanging) continue;
        s->changeSurfaceProcessor.ProcessTurn([this] { NotifyAfterSectorTurn(); });
        return;
    }
    ProcessStormTurn();
}

void EnemiesWalkersManager::ProcessStormTurn() {
    if (CurrentLevelNum() > kLastLevelWithoutStorms)
        if (const auto* all = AllSectors())
            for (Sector* s : *all)
                if (s->storm.isStorm) s->storm.ProcessTurn(nullptr);
    FinishTurn();
}

void EnemiesWalkersManager::FinishTurn() {
    if (phase_ == Phase::Idle) return;
    StopAllRoutines();
    phase_ = Phase::Idle;
    isEnemyTurn = false;
    TurnFlow::FinishEnemyTurn();
}
