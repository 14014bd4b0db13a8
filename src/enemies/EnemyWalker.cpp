#include "enemies/EnemyWalker.h"

#include <utility>

#include "enemies/Enemy.h"

namespace {

// A stopped enemy pays this from what it has left of its steps.
constexpr int kStopPrice = 5;

bool IsPeasant(WalkerTypes t) { return t == WalkerTypes::PeasantMale || t == WalkerTypes::PeasantFemale; }

// The enemy of a walker of type `Enemy`; none for any other walker.
const Enemy* EnemyOf(const IMapWalker& w) {
    if (w.walkerType != WalkerTypes::Enemy) return nullptr;
    const auto* e = dynamic_cast<const EnemyWalker*>(&w);
    return e ? e->enemy : nullptr;
}

}  // namespace

void EnemyWalker::Initialize(Enemy& owner) {
    enemy = &owner;
    walkerType = ownType_;
    actionProcessor = MakeActionProcessor(owner);
}

std::unique_ptr<EnemyActionsProcessor> EnemyWalker::MakeActionProcessor(Enemy& owner) {
    return std::make_unique<EnemyActionsProcessor>(owner);
}

bool EnemyWalker::IsOpponentForWalker(const IMapWalker& walker) const {
    const EnemyProperties& me = enemy->properties;
    const Enemy* other = EnemyOf(walker);
    switch (walkerType) {
        case WalkerTypes::Enemy:
            if (!walker.IsAlive() || !IsAlive() || &walker == this) return false;
            if (me.isSlave) return false;
            return walker.walkerType == WalkerTypes::Troll || IsPeasant(walker.walkerType) ||
                   (other && other->properties.isSlave);
        // The special walkers' own answers, until their walkers take them over.
        case WalkerTypes::PeasantMale:
        case WalkerTypes::PeasantFemale:
            if (me.IsDead()) return false;
            return walker.walkerType == WalkerTypes::Winterella || (other && !other->properties.isSlave);
        case WalkerTypes::Winterella:
            if (me.IsDead()) return false;
            return walker.walkerType == WalkerTypes::Troll || IsPeasant(walker.walkerType) ||
                   (other && other->properties.isSlave);
        default:
            // Nobody fights the trader or the evil wizard.
            return false;
    }
}

bool EnemyWalker::IsFogScout() const { return walkerType == WalkerTypes::Enemy && enemy->properties.isSlave; }

bool EnemyWalker::IsAlive() const { return enemy->properties.health > 0; }

void EnemyWalker::PlayReflectionAttackOnSector(Sector* target) {
    if (IEnemyAnimations* a = enemy->animations.get()) a->PlayAttackWalker(target, false, false);
}

int EnemyWalker::GetAttack() const { return enemy->properties.GetAttackWithBonus(); }

void EnemyWalker::Hurt(int hurt) { enemy->properties.Hurt(hurt); }

void EnemyWalker::UpdateView() { enemy->UpdateView(); }

void EnemyWalker::ProcessTurn(std::function<void()> notify) {
    NotifyFinishTurn = std::move(notify);
    EnemyProperties& p = enemy->properties;
    if (p.isStopped) {
        p.power -= kStopPrice;
        p.isStopped = false;
        enemy->UpdateView();
    } else {
        p.RestorePower();
    }
    actionProcessor->ProcessTurn();
}

void EnemyWalker::FinishTurn() {
    if (enemy->properties.health > 0)
        if (IEnemyView* v = enemy->view.get()) v->ShowInfo();
    // Taken before the call: the callback may start the next enemy's turn.
    auto notify = std::move(NotifyFinishTurn);
    NotifyFinishTurn = nullptr;
    if (notify) notify();
}

void EnemyWalker::PlaceAtSectorTransform(Sector* /*s*/) {
    // The figure's place under a sector comes with the sector views; the model has no position.
}

void EnemyWalker::PlaceToZeroPosition() {
    if (eng::GameObject* o = enemy->gameObject()) o->SetLocalPosition({0, 0, 0});
}
