#pragma once
// Where walkers' figures stand on a sector. The village has a place for each Vorlin (the
// Warrior's at its centre); selecting one there brings it alone to the centre.
#include "engine/object.h"

class IMapWalker;
class ITroll;

class ISectorViewWalkPlace : public eng::Component {
public:
    virtual void ShowSelection(ITroll&) {}
    virtual void CloseSelection() {}
    virtual eng::GameObject* GetParentPlaceForWalker(const IMapWalker& walker) = 0;
    void Initialize() {}
};

class SectorViewWalkPlace : public ISectorViewWalkPlace {
public:
    eng::GameObject* GetParentPlaceForWalker(const IMapWalker&) override { return gameObject(); }
};

class SectorViewVillageWalkPlace : public ISectorViewWalkPlace {
public:
    eng::GameObject* placeForFinder = nullptr;
    eng::GameObject* placeForWarrior = nullptr;
    eng::GameObject* placeForScout = nullptr;
    eng::GameObject* placeForPrincess = nullptr;

    void ShowSelection(ITroll& troll) override;
    void CloseSelection() override;
    eng::GameObject* GetParentPlaceForWalker(const IMapWalker& walker) override;
};
