/*
 * Keeps the lists of live enemies and dens and takes entries on and off them. What the builder
 * makes is appended; the destroy calls take an entry off its list first, then Remove marks it,
 * frees its sector and has its object destroyed. An object that goes without them is dropped
 * through Forget. Initialize must run before the create calls, which use the builder untested.
 */
#include "enemies/EnemiesWalkersManager.h"

#include <algorithm>

#include "enemies/EnemyBonuses.h"
#include "frame/services/AchivManager.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"

namespace {

bool IsPeasant(EnemyKinds k) { return k == EnemyKinds::PeasantMale || k == EnemyKinds::PeasantFemale; }

// Leaves the sector only while the sector still holds it: a Vorlin may already stand on the
// sector of a den that is fading out.
void LeaveSector(IMapWalker& walker) {
    if (Sector* s = walker.GetSector(); s && s->walkPlace->IsWalkerAtSector(walker)) s->walkPlace->ClearWalker(walker);
}

// Takes out the first match and keeps the order of the rest, on which KillSlaves and the save
// slots depend. False means the entry was not listed, which makes a second destroy call do
// nothing.
template <class T>
bool Erase(std::vector<T*>& list, T* entry) {
    auto it = std::find(list.begin(), list.end(), entry);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

void EnemiesWalkersManager::Initialize() {
    enemyBuilder = gameObject()->GetOrAddComponent<EnemyWalkerBuilder>();
    enemyBuilder->Initialize();
    enemyAssets = gameObject()->GetOrAddComponent<EnemyAssets>();
    enemyAssets->Initialize();
    ClearEnemiesAndDens();
}

void EnemiesWalkersManager::FollowLevelHealthBonus() {
    // GetSEnemy goes through the builder, which is null until Initialize has run.
    if (!enemyBuilder) return;
    for (Enemy* e : enemies_) e->properties.FollowLevelHealthBonus(GetSEnemy(e->properties.kind));
}

void EnemiesWalkersManager::ClearEnemiesAndDens() {
    StopAllRoutines();
    phase_ = Phase::Idle;
    isEnemyTurn = false;
    enemiesToTurn_.clear();
    densToTurn_.clear();
    sectorsToTurn_.clear();
    // Both lists are moved out and emptied before the removals start, so a DestroyEnemy or Forget
    // arriving meanwhile finds nothing and cannot disturb the loops.
    const std::vector<Enemy*> enemies = std::move(enemies_);
    const std::vector<Den*> dens = std::move(dens_);
    enemies_.clear();
    dens_.clear();
    for (Enemy* e : enemies) Remove(e);
    for (Den* d : dens) Remove(d);
}

Enemy* EnemiesWalkersManager::CreateEnemy(Sector* sector, EnemyKinds kind) {
    Enemy* enemy = enemyBuilder->CreateEnemy(sector, kind);
    // The loops over the roster dereference entries without a null test, so a null must not get
    // in.
    if (enemy) enemies_.push_back(enemy);
    return enemy;
}

Den* EnemiesWalkersManager::CreateDen(Sector* sector, EnemyKinds kind) {
    Den* den = enemyBuilder->CreateDen(sector, kind);
    if (den) dens_.push_back(den);
    return den;
}

bool EnemiesWalkersManager::DestroyEnemy(Enemy* enemy) {
    if (!enemy || !Erase(enemies_, enemy)) return false;
    // An enemy removed while alive reports nothing; a dead SnowSpider reports its own action and
    // then the general one.
    if (enemy->properties.IsDead() && AchivManager::Instance) {
        if (enemy->properties.kind == EnemyKinds::SnowSpider)
            AchivManager::Instance->ProcessAction(AchivActions::SnowSpiderIsWinned);
        AchivManager::Instance->ProcessAction(AchivActions::EnemyIsKilled);
    }
    Remove(enemy);
    return true;
}

bool EnemiesWalkersManager::DestroyDen(Den* den) {
    if (!den || !Erase(dens_, den)) return false;
    Remove(den);
    return true;
}

void EnemiesWalkersManager::Remove(Enemy* enemy) {
    // Enemy::OnDestroy reads this mark and then leaves the roster alone, as the entry is already
    // off.
    enemy->isRemoved = true;
    LeaveSector(enemy->walker);
    if (eng::GameObject* o = enemy->gameObject()) eng::Destroy(o);
}

void EnemiesWalkersManager::Remove(Den* den) {
    den->isRemoved = true;
    LeaveSector(den->walker);
    if (eng::GameObject* o = den->gameObject()) eng::Destroy(o);
}

void EnemiesWalkersManager::Forget(Enemy* enemy) { Erase(enemies_, enemy); }
void EnemiesWalkersManager::Forget(Den* den) { Erase(dens_, den); }

int EnemiesWalkersManager::GetEnemyCount(EnemyKinds kind) const {
    return static_cast<int>(
        std::count_if(enemies_.begin(), enemies_.end(), [kind](const Enemy* e) { return e->properties.kind == kind; }));
}

int EnemiesWalkersManager::GetDensCount(EnemyKinds kind) const {
    return static_cast<int>(
        std::count_if(dens_.begin(), dens_.end(), [kind](const Den* d) { return d->properties.enemyKind == kind; }));
}

int EnemiesWalkersManager::GetRealEnemiesCount() const {
    int n = 0;
    for (const Enemy* e : enemies_) {
        const WalkerTypes t = e->walker.walkerType;
        // Each enemy adds 0 or 1: two free walkers of type Enemy, one slave of that type and one
        // Winterella give 3. The slave flag does not matter for Winterella.
        n += (t == WalkerTypes::Enemy && !e->properties.isSlave) || t == WalkerTypes::Winterella;
    }
    return n;
}

bool EnemiesWalkersManager::IsAllowedEnemyGeneration() const { return GetRealEnemiesCount() < PresetEnemyMaxCount(); }

int EnemiesWalkersManager::GetSlavesCount() const {
    return static_cast<int>(std::count_if(enemies_.begin(), enemies_.end(), [](const Enemy* e) {
        return e->properties.isSlave && !IsPeasant(e->properties.kind);
    }));
}

void EnemiesWalkersManager::KillSlaves() {
    for (Enemy* e : enemies_)
        if (e->properties.isSlave && !IsPeasant(e->properties.kind)) {
            // DestroyEnemy erases from the list being walked, which invalidates the loop's
            // iterators, so the return must follow at once.
            DestroyEnemy(e);
            return;
        }
}

void EnemiesWalkersManager::FreeSlaves() {
    for (Enemy* e : enemies_)
        if (e->properties.isSlave && !IsPeasant(e->properties.kind)) {
            e->properties.FreeFromSlave();
            e->UpdateView();
        }
}

void EnemiesWalkersManager::UpdateAllViews() {
    for (Enemy* e : enemies_) e->UpdateView();
    for (Den* d : dens_) d->walker.UpdateView();
}
