/*
 * Counts a sector down to a new ground and settles what follows. StartChange or a loaded record
 * sets the countdown, and ProcessTurn steps it. At the end FinishChange passes the swap to the
 * sector's view, or runs it directly, and ApplyChange does the swap. The back pointer to the
 * sector must be set before any step or cancel.
 */
#include "map/SectorChangeSurfaceProcessor.h"

#include "frame/base/ICurrentLevel.h"
#include "enemies/Enemy.h"
#include "frame/services/AchivManager.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"

// Starting again during a change replaces the target and restores the full count. A count of 3
// goes to 2, 1 and 0, so the change ends on the third turn.
void SectorChangeSurfaceProcessor::StartChange(SurfaceTypes surface) {
    newSurface = surface;
    stepsTillChange = surface == SurfaceTypes::SnowAfterCataclysm ? stepsTillChangeMaxWinter : stepsTillChangeMaxSummer;
    isChanging = true;
}

void SectorChangeSurfaceProcessor::CancellChange() {
    stepsTillChange = 0;
    isChanging = false;
    sector->UpdateView();
}

void SectorChangeSurfaceProcessor::Setup(const lSector& record) {
    newSurface = record.newSectorType == static_cast<int>(SurfaceTypes::None) ? SurfaceTypes::Forest
                                                                               : static_cast<SurfaceTypes>(record.newSectorType);
    isChanging = record.isTerramorph;
    stepsTillChange = record.stepsTillTerramorph;
}

void SectorChangeSurfaceProcessor::ProcessTurn(const std::function<void()>& AfterTurn) {
    if (!isChanging) {
        if (AfterTurn) AfterTurn();
        return;
    }
    --stepsTillChange;
    sector->UpdateView();
    if (stepsTillChange <= 0)
        FinishChange(AfterTurn);
    else if (AfterTurn)
        AfterTurn();
}

void SectorChangeSurfaceProcessor::FinishChange(std::function<void()> AfterTurn) {
    // Cleared before the view plays, so that a turn arriving meanwhile does not step the countdown
    // again.
    isChanging = false;
    // The view may run the callback later, when the sector is gone. The handle then gives null and
    // the swap is skipped, but `AfterTurn` still runs and the turn is not left hanging.
    eng::Handle<Sector> self(sector);
    auto change = [self, AfterTurn] {
        if (Sector* s = self.get()) s->changeSurfaceProcessor.ApplyChange();
        if (AfterTurn) AfterTurn();
    };
    ISectorView* view = sector->view.get();
    if (!view || !view->PlayChangeSector(change)) change();
}

void SectorChangeSurfaceProcessor::ApplyChange() {
    // The ground goes first, since the find table below is looked up by the sector's present
    // surface.
    sector->surface.Setup(newSurface);
    sector->resourceSpawn.UpdateAvResourcesFromCurLevel();
    IMapWalker* walker = sector->walkPlace ? sector->walkPlace->walker.get() : nullptr;
    if (walker && walker->walkerType == WalkerTypes::Winterella) {
        sector->walkPlace->DelTorch();
        if (Enemy* witch = sector->walkPlace->GetEnemy()) witch->properties.FinishChangeSector();
    } else {
        if (AchivManager::Instance) AchivManager::Instance->ProcessAction(AchivActions::SectorIsRestored);
        CurrentLevel::Report(LevelTargetActions::ChangeSector);
        // A ground without a find table grows nothing, and a find already there stays.
        if (sector->resourceSpawn.IsFindGenerator()) sector->resourceSpawn.GenerateFind();
    }
    sector->UpdateView();
}
