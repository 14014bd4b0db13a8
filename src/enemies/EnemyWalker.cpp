/*
 * Joins a map walker to its Enemy: questions about life, attack and opponents are answered from
 * the enemy's properties, and a turn runs from ProcessTurn through the action processor, with
 * FinishTurn reporting its end. Initialize must come first, because the methods use the enemy
 * pointer, and ProcessTurn the processor, without a test.
 */
#include "enemies/EnemyWalker.h"

#include <utility>

#include "enemies/Enemy.h"

namespace {

// A stopped enemy pays this from what it has left of its steps.
constexpr int kStopPrice = 5;

}  // namespace

bool EnemyWalker::IsPeasant(WalkerTypes t) { return t == WalkerTypes::PeasantMale || t == WalkerTypes::PeasantFemale; }

const Enemy* EnemyWalker::EnemyOf(const IMapWalker& w) {
    // Peasants and traders are EnemyWalkers too, but carry other walker types, so they give none
    // here.
    if (w.walkerType != WalkerTypes::Enemy) return nullptr;
    const auto* e = dynamic_cast<const EnemyWalker*>(&w);
    return e ? e->enemy : nullptr;
}

void EnemyWalker::Initialize(Enemy& owner) {
    enemy = &owner;
    walkerType = ownType_;
    // Made here and not in the constructor, where a virtual call would not reach a derived
    // walker's override.
    actionProcessor = MakeActionProcessor(owner);
}

std::unique_ptr<EnemyActionsProcessor> EnemyWalker::MakeActionProcessor(Enemy& owner) {
    return std::make_unique<EnemyActionsProcessor>(owner);
}

bool EnemyWalker::IsOpponentForWalker(const IMapWalker& walker) const {
    // A free enemy is fought by the Vorlins, peasants and pets; a pet by nobody.
    if (!walker.IsAlive() || !IsAlive() || &walker == this) return false;
    if (enemy->properties.isSlave) return false;
    const Enemy* other = EnemyOf(walker);
    return walker.walkerType == WalkerTypes::Troll || IsPeasant(walker.walkerType) || (other && other->properties.isSlave);
}

bool EnemyWalker::IsFogScout() const { return walkerType == WalkerTypes::Enemy && enemy->properties.isSlave; }

bool EnemyWalker::IsAlive() const { return enemy->properties.health > 0; }

void EnemyWalker::PlayReflectionAttackOnSector(Sector* target) {
    if (actionProcessor) actionProcessor->AnswerAttack(target);
}

int EnemyWalker::GetAttack() const { return enemy->properties.GetAttackWithBonus(); }

void EnemyWalker::Hurt(int hurt) { enemy->properties.Hurt(hurt); }

void EnemyWalker::UpdateView() { enemy->UpdateView(); }

void EnemyWalker::ProcessTurn(std::function<void()> notify) {
    NotifyFinishTurn = std::move(notify);
    EnemyProperties& p = enemy->properties;
    // A stop replaces the refill for one turn: with 7 power left the enemy starts with 2. Clearing
    // the flag lets the next turn refill, unless it is stopped again.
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
    // A moved-from std::function has no specified content, so it is emptied explicitly; a second
    // FinishTurn then calls nobody. Clearing after the call could wipe a callback set during it.
    NotifyFinishTurn = nullptr;
    if (notify) notify();
}

void EnemyWalker::PlaceAtSectorTransform(Sector* s) {
    if (IEnemyView* v = enemy->view.get()) v->PlaceAt(s, false);
}

void EnemyWalker::PlaceToZeroPosition() {
    if (IEnemyView* v = enemy->view.get()) v->PlaceAt(GetSector(), false);
    // The zero is relative to the parent, so the view has to put the figure under its place first.
    if (eng::GameObject* o = enemy->gameObject()) o->SetLocalPosition({0, 0, 0});
}
