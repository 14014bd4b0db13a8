#pragma once
// One cell of the world map and its parts: what lies there, its ground, its walk place (who
// stands there, fog and markers), its find generator, storm, surface-change countdown and quest
// link, its place on the grid and the view that draws it. A plain object made when the map is
// generated; its whole state travels in one save record.
#include <functional>
#include <memory>

#include "engine/handle.h"
#include "map/SectorChangeSurfaceProcessor.h"
#include "map/ISectorView.h"
#include "map/kinds/SectorCoord.h"
#include "map/SectorQuest.h"
#include "map/SectorResource.h"
#include "map/SectorResourceSpawn.h"
#include "map/SectorStorm.h"
#include "map/Surface.h"
#include "save/lSector.h"

class IWalkPlace;

class Sector : public eng::Tracked {
public:
    explicit Sector(const lSector& record);
    ~Sector() override;

    SectorResource resource;
    Surface surface;
    SectorResourceSpawn resourceSpawn;
    // A `VillageWalkPlace` on the village's surface, else a `WalkPlace`.
    std::unique_ptr<IWalkPlace> walkPlace;
    SectorCoord position;
    // Empty until the map screen builds its views.
    eng::Handle<ISectorView> view;
    SectorQuest quest;
    SectorStorm storm;
    SectorChangeSurfaceProcessor changeSurfaceProcessor;

    // Applies a whole record, at creation and at a load. The find table stays, and a walker of
    // the previous walk place is dropped with it.
    void Setup(const lSector& record);
    // A change of ground during play: a new picture, the current level's find table for the new
    // surface, and a redraw.
    void Setup(SurfaceTypes newSurface);
    // The record refilled from the live parts.
    const lSector& GetSaveStructure();
    // The walk place's turn, then the find generator's, then a redraw.
    void ProcessTurn();
    void UpdateView();
    void SetView(eng::Handle<ISectorView> sectorView);
    // The find goes at once; `AfterCollect` runs when the view's pick-up has played.
    void CollectResource(std::function<void()> AfterCollect);

private:
    lSector lSector_;
};
