#include "enemies/EnemiesWalkersManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "frame/services/DifficultManager.h"
#include "frame/base/ITurnFlow.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"

namespace {

// Keeps a removed walker until the engine's destruction flush at the end of the frame, so the
// step that removed it can finish with it.
template <class T>
class Remains : public eng::Component {
public:
    std::unique_ptr<T> held;
};

template <class T>
void Bury(std::unique_ptr<T> walker) {
    if (!eng::Engine::HasCurrent()) return;  // nothing can still be running: it goes now
    eng::GameObject* grave = eng::Engine::Current().scene().CreateObject("Remains");
    grave->AddComponent<Remains<T>>()->held = std::move(walker);
    eng::Destroy(grave);
}

template <class T>
bool Remove(std::vector<std::unique_ptr<T>>& list, T* walker) {
    auto it =
        std::find_if(list.begin(), list.end(), [walker](const std::unique_ptr<T>& p) { return p.get() == walker; });
    if (it == list.end()) return false;
    std::unique_ptr<T> removed = std::move(*it);
    list.erase(it);
    Bury(std::move(removed));
    return true;
}

Sector* SectorAt(int x, int y) {
    Sector* s = MapManager::Instance && MapManager::Instance->sectorsStructure
                    ? MapManager::Instance->sectorsStructure->GetSector(x, y)
                    : nullptr;
    if (!s)
        throw std::runtime_error("no sector at (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") for a saved walker");
    return s;
}

}  // namespace

EnemiesWalkersManager::EnemiesWalkersManager() = default;
EnemiesWalkersManager::~EnemiesWalkersManager() = default;

void EnemiesWalkersManager::Initialize() {
    enemies_.clear();
    dens_.clear();
    record_ = std::make_shared<lEnemies>();
}

void EnemiesWalkersManager::StartNewGame() {
    for (auto& e : enemies_) e->walker.SetSector(nullptr);
    for (auto& d : dens_) d->walker.SetSector(nullptr);
    enemies_.clear();
    dens_.clear();
}

void EnemiesWalkersManager::FinishTurn() {
    TurnFlow::FinishEnemyTurn();
}

Enemy* EnemiesWalkersManager::CreateEnemy(Sector* sector, EnemyKinds kind) {
    auto enemy = std::make_unique<Enemy>(Enemy::WalkerTypeOf(kind));
    enemy->properties.kind = kind;
    enemy->properties.isTrader = kind == EnemyKinds::Trader;
    enemy->walker.SetSector(sector);
    enemies_.push_back(std::move(enemy));
    return enemies_.back().get();
}

Den* EnemiesWalkersManager::CreateDen(Sector* sector, EnemyKinds kind) {
    auto den = std::make_unique<Den>();
    den->properties.enemyKind = kind;
    den->walker.SetSector(sector);
    dens_.push_back(std::move(den));
    return dens_.back().get();
}

bool EnemiesWalkersManager::DestroyEnemy(Enemy* enemy) { return Remove(enemies_, enemy); }

bool EnemiesWalkersManager::DestroyDen(Den* den) { return Remove(dens_, den); }

int EnemiesWalkersManager::GetRealEnemiesCount() const {
    int n = 0;
    for (const auto& e : enemies_) {
        const WalkerTypes t = e->walker.walkerType;
        n += (t == WalkerTypes::Enemy && !e->properties.isSlave) || t == WalkerTypes::Winterella;
    }
    return n;
}

bool EnemiesWalkersManager::IsAllowedEnemyGeneration() const {
    const int cap = DifficultManager::Instance ? DifficultManager::Instance->difLevel->enemyMaxCount : 0;
    return GetRealEnemiesCount() < cap;
}

void EnemiesWalkersManager::Setup(const lEnemies& saved) {
    for (const lEnemy& slot : saved.enemies) {
        if (!slot.isActive) continue;
        Enemy* e = CreateEnemy(SectorAt(slot.x, slot.y), static_cast<EnemyKinds>(slot.kind));
        e->properties.power = slot.power;
        e->properties.health = slot.health;
        e->properties.isStopped = slot.isStopped;
        e->properties.isSlave = slot.isSlave;
        e->properties.master = static_cast<TrollTypes>(slot.master);
        e->properties.delayChangeSector = slot.changeSectorDelay;
    }
    for (const lDen& slot : saved.dens) {
        if (!slot.isActive) continue;
        Den* d = CreateDen(SectorAt(slot.x, slot.y), static_cast<EnemyKinds>(slot.kind));
        d->properties.health = slot.health;
    }
}

std::shared_ptr<lEnemies> EnemiesWalkersManager::GetSaveStructure() {
    record_->FillEnemies(
        enemies_, [](const std::unique_ptr<Enemy>& e) { return e->walker.IsAlive(); },
        [](const std::unique_ptr<Enemy>& e, lEnemy& slot) {
            const Sector* s = e->walker.GetSector();
            const EnemyProperties& p = e->properties;
            slot.Setup(p.kind, p.power, p.health, s ? s->position.x : 0, s ? s->position.y : 0, p.isSlave, p.isStopped,
                       p.master, p.delayChangeSector);
        });
    record_->FillDens(
        dens_, [](const std::unique_ptr<Den>& d) { return d->walker.IsAlive(); },
        [](const std::unique_ptr<Den>& d, lDen& slot) {
            const Sector* s = d->walker.GetSector();
            slot.Setup(d->properties.enemyKind, d->properties.health, s ? s->position.x : 0, s ? s->position.y : 0);
        });
    return record_;
}
