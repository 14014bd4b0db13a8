#pragma once
// The 27 map events in their fixed order, each with its script. Built once at start-up; the draw
// walks it in this order, and the sector quests take their steps from it.
#include <vector>

#include "map/MapEvent.h"

class ITroll;
class ILevelRules;
class Sector;

class MapEventsDictionary {
public:
    MapEventsDictionary();

    // The rows in their order of insertion.
    std::vector<MapEvent> dictionary;

    // The row of the type; nullptr for `None` or a number with no row.
    MapEvent* GetMapEvent(MapEventTypes type);
    bool IsAv(Sector& sector, ITroll& troll, MapEventTypes type);
    bool IsAvSurface(SurfaceTypes surface, MapEventTypes type);
    // The rows, in order, listing the surface, allowed by the level and available there for that
    // Vorlin. Without a level none is allowed.
    std::vector<MapEventTypes> GetAvMapEvents(SurfaceTypes surface, const ILevelRules* level, Sector& sector,
                                              ITroll& troll);
};
