/*
 * Keeps a sector's fog, markers and single walker, and answers who stands there. The clears that
 * take a callback change the state at once and store the callback for DoActionAfterAnimation. Fog,
 * web and poison share that one slot, so a later clear replaces a callback still pending.
 */
#include "map/IWalkPlace.h"

#include <utility>

#include "enemies/Enemy.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/WorldTime.h"
#include "map/ISectorView.h"
#include "units/TrollWalker.h"

bool IWalkPlace::HasOpponentForWalker(const IMapWalker& other) const {
    const IMapWalker* here = walker.get();
    return here && here->IsOpponentForWalker(other);
}

bool IWalkPlace::IsBusyForWalker() const {
    // A dead walker still held by the handle does not count as busy.
    const IMapWalker* here = walker.get();
    return here && here->IsAlive();
}

void IWalkPlace::ProcessTurn() {
    // A fog scout standing here holds the counter where it is, without resetting it.
    const IMapWalker* here = walker.get();
    // Counts on past the fog's threshold, but stops where the day count stops.
    if (!(here && here->IsFogScout()) && timeWithoutTroll < WorldTime::kLastDay) ++timeWithoutTroll;
    // Repeated every turn, so neighbours that fogged over again are uncovered while the crystal
    // stands.
    if (isTorchCrystal) UncoverNeighbours();
}

void IWalkPlace::Setup(const lSector& record) {
    // The saved number is cast unchecked, so it must be a valid state. Nothing is redrawn here.
    state = static_cast<SectorStates>(record.sectorState);
    walkPrice = record.walkPrice;
    timeWithoutTroll = record.timeWithoutTroll;
    isWeb = record.isWeb;
    isPoison = record.isPoison;
    isTrap = record.isTrap;
    isTorch = record.isTorch;
    isTorchCrystal = record.isTorchCrystal;
}

void IWalkPlace::SetState(SectorStates newState) {
    state = newState;
    sector->UpdateView();
}

void IWalkPlace::ClearFog() {
    state = SectorStates::IsKnown;
    timeWithoutTroll = 0;
}

void IWalkPlace::ClearFog(std::function<void()> AfterClear) {
    ClearFog();
    ActionAfterAnimation = std::move(AfterClear);
}

void IWalkPlace::ClearWeb(std::function<void()> AfterClear) {
    ClearWeb();
    ActionAfterAnimation = std::move(AfterClear);
}

void IWalkPlace::ClearPoison(std::function<void()> AfterClear) {
    ClearPoison();
    ActionAfterAnimation = std::move(AfterClear);
}

void IWalkPlace::DoActionAfterAnimation() {
    if (!ActionAfterAnimation) return;
    // Forgotten before it runs, so a callback that ends another animation cannot run it twice.
    auto action = std::move(ActionAfterAnimation);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
    // check above to hold.
    ActionAfterAnimation = nullptr;
    action();
}

void IWalkPlace::TorchCrystal() {
    isTorchCrystal = true;
    UncoverNeighbours();
}

void IWalkPlace::SetupTrap() {
    isTrap = true;
    if (ISectorView* view = sector->view.get()) view->SetupTrap();
}

void IWalkPlace::CatchInTrap() {
    isTrap = false;
    if (ISectorView* view = sector->view.get()) view->CatchInTrap();
}

Enemy* IWalkPlace::GetEnemy() const {
    IMapWalker* here = walker.get();
    if (!here) return nullptr;
    // A new walker type that carries an enemy must be listed here, or GetEnemy returns nullptr for
    // it.
    switch (here->walkerType) {
        case WalkerTypes::Enemy:
        case WalkerTypes::Winterella:
        case WalkerTypes::PeasantMale:
        case WalkerTypes::PeasantFemale:
        case WalkerTypes::EvilWizard:
            if (auto* e = dynamic_cast<EnemyWalker*>(here)) return e->enemy;
            return nullptr;
        default:
            return nullptr;
    }
}

ITroll* IWalkPlace::GetTroll() const {
    IMapWalker* here = walker.get();
    if (!here || here->walkerType != WalkerTypes::Troll) return nullptr;
    auto* t = dynamic_cast<TrollWalker*>(here);
    return t ? t->troll : nullptr;
}

void IWalkPlace::UncoverNeighbours() const {
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return;
    for (Sector* n : MapManager::Instance->sectorsStructure->GetNeighbours(*sector)) {
        // ClearFog neither redraws nor spreads, so the light reaches one step and the redraw
        // follows here.
        n->walkPlace->ClearFog();
        n->UpdateView();
    }
}
