#pragma once
// An immobile enemy spawner on a sector: its live values, its walker and, in its own file, its
// spawn rule. A component of its own scene object, made by the enemy builder from the den
// template and known by the kind it spawns.
#include <functional>
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "enemies/DenEnemyCreator.h"
#include "enemies/IDenView.h"
#include "enemies/sEnemy.h"
#include "units/IMapWalker.h"

class Den;
struct lDen;

class DenProperties {
public:
    // The row's texts in the language of the moment the den was made.
    std::string name;
    std::string description;
    int attack = 0;
    // No maximum: the row's health is the reference.
    int health = 1;
    // The kind it spawns, by which a den is saved and restored.
    EnemyKinds enemyKind = EnemyKinds::None;
    SurfaceTypes surface = SurfaceTypes::None;
    int generationProb = 0;
    int maxSpawnCount = 0;
    Den* den = nullptr;

    void Setup(const sDen& row);
    void Setup(const lDen& saved);
    void Hurt(int value) { health = health - value < 0 ? 0 : health - value; }
    bool IsDead() const { return health <= 0; }
    // At least 1: base attack and the preset's bonus; the level's bonus is for enemies only.
    int GetAttackWithBonus() const;
};

class DenWalker : public IMapWalker {
public:
    explicit DenWalker(Den& owner) : IMapWalker(WalkerTypes::Den), den(&owner) {}

    Den* den;

    // A live den is the opponent of live Vorlins only.
    bool IsOpponentForWalker(const IMapWalker& walker) const override;
    bool IsCanMove() const override { return false; }
    bool IsAlive() const override;
    // The den does not move: it is only redrawn.
    void PlayReflectionAttackOnSector(Sector* /*target*/) override { UpdateView(); }
    int GetAttack() const override;
    void Hurt(int hurt) override;
    void UpdateView() override;
    // At 0 health: the crash and the fade-out, then the den leaves the map through the walkers'
    // front. A second call while the end plays does nothing more.
    void CheckDead() override;

    void Initialize(Den& owner);
    void PlaceToZeroPosition();
    void Show();
    // Off the map through the walkers' front, which tells the campaign.
    void Kill();

private:
    bool isEnding_ = false;
};

class Den : public eng::Component {
public:
    Den() : walker(*this), enemyCreator(*this) {}
    Den(const Den&) = delete;
    Den& operator=(const Den&) = delete;

    DenProperties properties;
    DenWalker walker;
    DenEnemyCreator enemyCreator;
    eng::Handle<IDenView> view;
    // Off the roster: the object only waits for the end of the frame to go.
    bool isRemoved = false;

    void Initialize();
    void Setup(const sDen& row);
    // The den's turn; `ActionAfterTurn` runs exactly once, before this returns.
    void ProcessTurn(std::function<void()> ActionAfterTurn);
    void UpdateView() { walker.UpdateView(); }
    void Hurt(int hurt) { properties.Hurt(hurt); }
    void OnDestroy() override;
};
