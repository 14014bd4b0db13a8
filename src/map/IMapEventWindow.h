#pragma once
// What the map events ask of the two-card window.
#include "map/kinds/MapEventTypes.h"

class ITroll;
class Sector;

class IMapEventWindow {
public:
    virtual ~IMapEventWindow() = default;
    // Both cards face down with their events, for that Vorlin on that sector.
    virtual void Initialize(MapEventTypes e1, MapEventTypes e2, ITroll& troll, Sector& sector) = 0;
    virtual void Show() = 0;
};
