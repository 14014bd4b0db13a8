#pragma once
// One enemy on the map: a component of its own scene object, made by the enemy builder from its
// kind's template, kept in the roster and removed by it. It gathers its live values, its walker,
// its child creator and, once the enemy views exist, its picture and animations.
#include <functional>
#include <memory>

#include "engine/handle.h"
#include "engine/object.h"
#include "enemies/EnemyChildsCreator.h"
#include "enemies/EnemyLocalAssets.h"
#include "enemies/EnemyProperties.h"
#include "enemies/EnemyWalker.h"
#include "enemies/IEnemyView.h"

class Enemy : public eng::Component {
public:
    // With a plain walker of that type; the templates of the special kinds pass their own walker.
    explicit Enemy(WalkerTypes type = WalkerTypes::Enemy) : Enemy(std::make_unique<EnemyWalker>(type)) {}
    explicit Enemy(std::unique_ptr<EnemyWalker> ownWalker);
    ~Enemy() override;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

private:
    std::unique_ptr<EnemyWalker> walker_;

public:
    EnemyProperties properties;
    EnemyWalker& walker;
    eng::Handle<IEnemyAnimations> animations;
    eng::Handle<IEnemyView> view;
    std::unique_ptr<EnemyChildsCreator> childsCreator;
    eng::Handle<EnemyLocalAssets> localAssets;
    // Off the roster: the object only waits for the end of the frame to go.
    bool isRemoved = false;

    // Once, right after the object is made: assets, properties, walker, animations, view, and the
    // child creator, in this order.
    void Initialize();
    // From the kind's row.
    void Setup(const sEnemy& row);
    // The own turn; `NotifyAfterFinish` runs exactly once when it is over (at once when dead).
    void ProcessTurn(std::function<void()> NotifyAfterFinish);
    void UpdateView();
    void Kill() {}
    void Win();
    // The walk to its sector's slot outside its own turn (a spawn walk); its end checks death only.
    void PlayGoToSector(bool isChangeLook, bool isFast);

    // Destroyed with its object by anything but the roster: the roster forgets it.
    void OnDestroy() override;

    // The walker type an enemy kind walks as.
    static WalkerTypes WalkerTypeOf(EnemyKinds kind);
};
