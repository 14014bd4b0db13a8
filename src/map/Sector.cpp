/*
 * Joins a sector's find, surface, storm, walk place and surface change into one object that loads
 * from a record, writes itself back and takes its turn. The parts hold a pointer back to the
 * sector, and changes reach the screen through a view that may be absent.
 */
#include "map/Sector.h"

#include <utility>

#include "map/IWalkPlace.h"
#include "map/VillageWalkPlace.h"
#include "map/WalkPlace.h"

Sector::Sector(const lSector& record) {
    // The parts get their owner before Setup runs, so it is already there when they load.
    resource.sector = this;
    surface.sector = this;
    resourceSpawn.SetSector(this);
    quest.sector = this;
    storm.sector = this;
    changeSurfaceProcessor.sector = this;
    Setup(record);
}

Sector::~Sector() = default;

void Sector::Setup(const lSector& record) {
    resource.Setup(record);
    surface.Setup(record);
    // The record's surface decides the kind of walk place. Setting a new surface later through the
    // other Setup keeps the existing one.
    if (record.sectorType == static_cast<int>(SurfaceTypes::Village))
        walkPlace = std::make_unique<VillageWalkPlace>();
    else
        walkPlace = std::make_unique<WalkPlace>();
    // The new walk place gets its sector first, then its initial state, and the record's values
    // last so that they prevail.
    walkPlace->SetSector(this);
    walkPlace->Initialize();
    walkPlace->Setup(record);
    storm.Setup(record);
    changeSurfaceProcessor.Setup(record);
    position = SectorCoord(record.x, record.y, record.radius);
}

void Sector::Setup(SurfaceTypes newSurface) {
    surface.Setup(newSurface);
    // Which resources can appear is worked out again after the surface has changed, not before.
    resourceSpawn.UpdateAvResourcesFromCurLevel();
    UpdateView();
}

const lSector& Sector::GetSaveStructure() {
    const IWalkPlace& w = *walkPlace;
    // Refills one record kept in the sector, so the returned reference shows new values after the
    // next call.
    lSector_.Setup(surface.surfaceType, w.state, surface.imageNum, w.walkPrice, resource.findKind, position.x, position.y,
                   position.radius, w.isWeb, w.isPoison, storm.isStorm, w.isTorch, w.isTorchCrystal, storm.live,
                   w.timeWithoutTroll, w.isTrap, changeSurfaceProcessor.stepsTillChange, changeSurfaceProcessor.isChanging,
                   changeSurfaceProcessor.newSurface);
    return lSector_;
}

void Sector::ProcessTurn() {
    walkPlace->ProcessTurn();
    resourceSpawn.ProcessTurn();
    UpdateView();
}

void Sector::UpdateView() {
    if (ISectorView* v = view.get()) v->UpdateView();
}

void Sector::SetView(eng::Handle<ISectorView> sectorView) {
    view = sectorView;
    if (ISectorView* v = view.get()) v->SetSector(this);
}

void Sector::CollectResource(std::function<void()> AfterCollect) {
    // The find is collected before the view plays anything, so the sector's state does not wait
    // for the animation. Without a view the callback runs at once.
    resource.Collect();
    if (ISectorView* v = view.get())
        v->PlayCollect(std::move(AfterCollect));
    else if (AfterCollect)
        AfterCollect();
}
