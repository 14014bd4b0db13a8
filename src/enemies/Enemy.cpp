/*
 * Ties an enemy's values, walker, picture and animations together and passes calls on to them. A
 * turn refreshes the properties first, then runs in the walker, which takes over the finish
 * callback. Picture, animations and child creator may be absent, and the calls to them are then
 * skipped.
 */
#include "enemies/Enemy.h"

#include <utility>

#include "map/MapManager.h"

// The walker reference binds to what walker_ owns, so walker_ must stay declared before it and
// ownWalker must not be null.
Enemy::Enemy(std::unique_ptr<EnemyWalker> ownWalker) : walker_(std::move(ownWalker)), walker(*walker_) {
    // Bound at once, so a walker standing on a sector always answers with its enemy.
    walker.enemy = this;
    properties.Initialize(this);
}

Enemy::~Enemy() = default;

void Enemy::Initialize() {
    eng::GameObject* o = gameObject();
    localAssets = o ? o->GetComponent<EnemyLocalAssets>() : nullptr;
    properties.Initialize(this);
    walker.Initialize(*this);
    animations = o ? o->GetComponent<IEnemyAnimations>() : nullptr;
    if (IEnemyAnimations* a = animations.get()) a->Initialize(*this);
    view = o ? o->GetComponent<IEnemyView>() : nullptr;
    if (IEnemyView* v = view.get()) v->Initialize(*this);
    childsCreator = std::make_unique<EnemyChildsCreator>(*this);
}

void Enemy::Setup(const sEnemy& row) {
    properties.Setup(row);
    if (childsCreator) childsCreator->Setup(row);
}

void Enemy::ProcessTurn(std::function<void()> NotifyAfterFinish) {
    if (properties.IsDead()) {
        if (NotifyAfterFinish) NotifyAfterFinish();
        return;
    }
    if (!walker.actionProcessor) walker.Initialize(*this);
    properties.ProcessTurn();
    // The callback now belongs to the walker. The step can remove this enemy within the call,
    // hence the isRemoved test before the view is touched.
    walker.ProcessTurn(std::move(NotifyAfterFinish));
    // The step loop may still run through animations; its end calls back.
    if (!isRemoved) UpdateView();
}

void Enemy::OnDestroy() {
    // isRemoved means the roster has already dropped the entry; without a map there is no roster
    // to tell.
    if (isRemoved || !MapManager::Instance || !MapManager::Instance->walkersManager) return;
    if (EnemiesWalkersManager* roster = MapManager::Instance->walkersManager->GetEnemyManager()) roster->Forget(this);
}

void Enemy::UpdateView() {
    if (IEnemyView* v = view.get()) v->UpdateView();
}

void Enemy::Win() {
    if (IEnemyAnimations* a = animations.get()) a->PlayWin();
}

void Enemy::PlayGoToSector(bool isChangeLook, bool isFast) {
    if (walker.actionProcessor) walker.actionProcessor->PlayGoToSector(isChangeLook, isFast);
}

WalkerTypes Enemy::WalkerTypeOf(EnemyKinds kind) {
    switch (kind) {
        case EnemyKinds::Trader: return WalkerTypes::Trader;
        case EnemyKinds::Winterella:
        case EnemyKinds::WinterellaDead: return WalkerTypes::Winterella;
        case EnemyKinds::PeasantMale: return WalkerTypes::PeasantMale;
        case EnemyKinds::PeasantFemale: return WalkerTypes::PeasantFemale;
        case EnemyKinds::WizardEvil: return WalkerTypes::EvilWizard;
        // A kind without its own case walks as a plain Enemy.
        default: return WalkerTypes::Enemy;
    }
}
