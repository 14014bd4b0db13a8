/*
 * Gives a den its values, its walker on the map and its share of the turn. The row fills the
 * properties, blows lower the health, and CheckDead plays the end and then has the walkers' front
 * remove the den. The view may be null, so each call on it is guarded and the den works without a
 * figure.
 */
#include "enemies/Den.h"

#include <algorithm>
#include <utility>

#include "enemies/EnemyBonuses.h"
#include "frame/services/SoundManager.h"
#include "map/MapManager.h"
#include "save/lEnemies.h"

namespace {
// The crash sounds just after the last blow.
constexpr float kCrashDelay = 0.1f;
}  // namespace

void DenProperties::Setup(const sDen& row) {
    maxSpawnCount = row.maxSpawnCount;
    name = row.Name();
    description = row.Description();
    attack = row.attack;
    health = row.health;
    enemyKind = row.enemyKind;
    surface = row.surface;
    generationProb = row.generationProb;
}

void DenProperties::Setup(const lDen& saved) { health = saved.health; }

// An attack of 2 with a bonus of -3 would give -1, which the floor raises to 1.
int DenProperties::GetAttackWithBonus() const { return std::max(1, attack + PresetEnemyAttackBonus()); }

bool DenWalker::IsOpponentForWalker(const IMapWalker& walker) const {
    return den->properties.health > 0 && walker.IsAlive() && &walker != this && walker.walkerType == WalkerTypes::Troll;
}

bool DenWalker::IsAlive() const { return den->properties.health > 0; }

int DenWalker::GetAttack() const { return den->properties.GetAttackWithBonus(); }

void DenWalker::Hurt(int hurt) { den->properties.Hurt(hurt); }

void DenWalker::UpdateView() {
    if (IDenView* v = den->view.get()) v->UpdateView();
}

void DenWalker::Initialize(Den& owner) {
    den = &owner;
    walkerType = WalkerTypes::Den;
    if (IDenView* v = den->view.get()) v->Initialize(owner);
}

void DenWalker::PlaceToZeroPosition() {
    if (IDenView* v = den->view.get()) v->PlaceAt(GetSector());
    if (eng::GameObject* o = den->gameObject()) o->SetLocalPosition({0, 0, 0});
}

void DenWalker::Show() {
    if (IDenView* v = den->view.get()) v->Show();
}

void DenWalker::Kill() {
    if (MapManager::Instance && MapManager::Instance->walkersManager) MapManager::Instance->walkersManager->DestroyDen(den);
}

void DenWalker::CheckDead() {
    if (den->properties.health > 0 || isEnding_) return;
    isEnding_ = true;
    IDenView* v = den->view.get();
    // With no figure there is no fade to wait for, so the crash is played here and the den is
    // removed before this returns.
    if (!v) {
        // A figure plays the crash with its fade.
        if (SoundManager::Instance) SoundManager::Instance->Play(Sounds::BuildingCrash, kCrashDelay);
        Kill();
        return;
    }
    // The den may be swept off the map while it fades; the end then finds nothing to remove.
    eng::Handle<Den> self(den);
    v->PlayEnd([self] {
        // The handle is null once the object is gone; isRemoved covers the time between leaving
        // the roster and that moment.
        if (Den* d = self.get(); d && !d->isRemoved) d->walker.Kill();
    });
}

void Den::Initialize() {
    // The fresh value wipes the back pointer too, so it is set again at once. Until Setup brings
    // the row, health is 1 and the spawn chance 0.
    properties = DenProperties{};
    properties.den = this;
    // Looked up before the walker is initialized, because the walker passes the den on to this
    // view.
    view = gameObject() ? gameObject()->GetComponent<IDenView>() : nullptr;
    walker.Initialize(*this);
    enemyCreator.Initialize(*this);
}

void Den::Setup(const sDen& row) {
    properties.Setup(row);
    walker.UpdateView();
}

void Den::ProcessTurn(std::function<void()> ActionAfterTurn) {
    // A dead den still answers, since the enemies' turn waits for the callback before it goes on.
    if (properties.health <= 0) {
        if (ActionAfterTurn) ActionAfterTurn();
        return;
    }
    enemyCreator.ProcessTurn(std::move(ActionAfterTurn));
}

void Den::OnDestroy() {
    // A den that left the roster earlier has nothing to be forgotten; the null tests cover a
    // teardown in which the map goes first.
    if (isRemoved || !MapManager::Instance || !MapManager::Instance->walkersManager) return;
    if (EnemiesWalkersManager* roster = MapManager::Instance->walkersManager->GetEnemyManager()) roster->Forget(this);
}
