/*
 * Takes a snapshot of the map for one enemy, so the searches of a step read arrays instead of
 * asking sectors again. `GetAvailability` judges a single sector, and `FillByCurrentMap` stores
 * that verdict and narrows it to the sectors a way may pass through. The snapshot goes stale once
 * walkers, surfaces or marks change, and must then be filled again.
 */
#include "enemies/EnemyMapView.h"

#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "units/ITroll.h"

namespace {
// The walkers a way never passes: everything but the Vorlins and the evil wizard.
bool IsBlockingType(WalkerTypes t) {
    switch (t) {
        case WalkerTypes::Enemy:
        case WalkerTypes::Den:
        case WalkerTypes::Trader:
        case WalkerTypes::Winterella:
        case WalkerTypes::PeasantMale:
        case WalkerTypes::PeasantFemale:
            return true;
        default:
            return false;
    }
}
constexpr int kNot = static_cast<int>(EnemyMapViewSectorStates::NotAvailable);
constexpr int kAv = static_cast<int>(EnemyMapViewSectorStates::Available);
}  // namespace

void EnemyMapView::FillByCurrentMap() {
    const SectorsStructure* structure = MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            // Without a map, or where it has no sector, the cell gets null and counts as not
            // available; that result also stops the passage test below before it dereferences the
            // sector.
            Sector* s = structure ? structure->GetSector(x, y) : nullptr;
            sectors[x][y] = s;
            map[x][y] = GetAvailability(s);
            isPassage[x][y] = map[x][y] == kAv && s->surface.surfaceType != SurfaceTypes::Village &&
                              !s->walkPlace->IsBusyForWalker(enemy->walker);
        }
}

bool EnemyMapView::IsFriendlyVorlin(const Sector& sector, const Enemy& enemy) {
    if (!enemy.properties.isWeb) return false;
    const ITroll* t = sector.walkPlace->GetTroll();
    return t && t->inventory.HasFind(FindKinds::WinterSpiderCoat);
}

int EnemyMapView::GetAvailability(const Sector* sector) const {
    if (!sector || !enemy->properties.CanMove(*sector)) return kNot;
    if (!sector->walkPlace->IsBusyForWalker()) return kAv;
    const IMapWalker* here = sector->walkPlace->walker.get();
    if (!IsBlockingType(here->walkerType) && !IsFriendlyVorlin(*sector, *enemy)) return kAv;
    // For an enemy of a blocking type its own sector would otherwise be closed, and `FindWay`
    // needs it available to end a way there.
    return here == &enemy->walker ? kAv : kNot;
}
