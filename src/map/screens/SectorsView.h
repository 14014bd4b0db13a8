#pragma once
// The tree of sector views of the current map, and the builders that make it: the village view
// first, then every other sector breadth-first from the village in direction order, each view
// placed next to the one that first reached it.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class ITroll;
class MapViewBuilder;
class Sector;
class SectorView;
class SectorsView;
class SectorsStructure;

class SectorViewBuilder : public eng::Component {
public:
    // Half the width and half the height of a sector's ground picture, in map units.
    float r = 0;
    float R = 0;
    SectorsView* sectors = nullptr;
    // Never reset: every view made in the run has its own number.
    int num = 0;

    void Initialize(SectorsView* holder);
    SectorView* CreateVillageView();
    SectorView* CreateSectorView();
    SectorView* CreateSectorView(SectorView& parent, int direction);
    void StartSetupSector(SectorView& view);
    // The child's place next to the parent in a direction; any other direction gives (0, 0, -1).
    void LocateNeigbor(const SectorView& parent, SectorView& child, int direction) const;
    eng::Vec3 NeighbourOffset(int direction) const;
};

class MapViewBuilder : public eng::Component {
public:
    SectorViewBuilder* sectorBuilder = nullptr;
    SectorsStructure* sectors = nullptr;
    SectorsView* sectorsView = nullptr;

    void Initialize(SectorsView* holder);
    void CreateViews(SectorsView* holder);
};

class SectorsView : public eng::Component {
public:
    MapViewBuilder* builder = nullptr;
    std::vector<eng::Handle<SectorView>> sectorsList;

    void Initialize();
    void Clear();
    void GenerateMap();
    void UpdateView();
    void CloseActions();
    // The Vorlin's buttons on its sector and the six around it (a Scout with a long-range weapon
    // also gets the bow on the second ring) and the marks of its own sector and its targets.
    void ShowActions(ITroll& troll);
    static SectorView* ViewOf(const Sector& sector);
};
