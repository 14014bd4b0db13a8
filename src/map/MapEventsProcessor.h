#pragma once
// The draw of a map event for a Vorlin on a marker's sector: every candidate alike, and the rush
// of steps when none is left.
#include "map/kinds/MapEventTypes.h"

class ITroll;
class MapEventsDictionary;
class Sector;

class MapEventsProcessor {
public:
    MapEventsProcessor(MapEventsDictionary& dictionary, MapEventTypes fallback)
        : mapEventsDictionary(&dictionary), defaultEvent(fallback) {}

    MapEventsDictionary* mapEventsDictionary;
    MapEventTypes defaultEvent;

    // Half a second after the move: the sector still holds the marker, so two events are drawn,
    // the marker goes and the window opens.
    void CheckMapEvent(Sector& sector, ITroll& troll);
    MapEventTypes GetRandomEvent(Sector& sector, ITroll& troll);
    bool IsEventAv(MapEventTypes mapEvent, Sector& sector, ITroll& troll);
};
