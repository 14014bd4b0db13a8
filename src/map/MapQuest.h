#pragma once
// One sector quest: the map events still to come, the next at the head.
#include <deque>
#include <vector>

#include "map/kinds/MapEventTypes.h"

struct lQuests;

class MapQuest {
public:
    explicit MapQuest(const std::vector<MapEventTypes>& events_) : events(events_.begin(), events_.end()) {}
    // The record's non-empty places, in order.
    explicit MapQuest(const lQuests& record);

    std::deque<MapEventTypes> events;

    bool IsEnded() const { return events.empty(); }
    // The head, left in place; `None` once ended.
    MapEventTypes GetNexEvent() const { return events.empty() ? MapEventTypes::None : events.front(); }
    int GetEventsCount() const { return static_cast<int>(events.size()); }
    std::vector<MapEventTypes> GetEvents() const { return {events.begin(), events.end()}; }
    // The Pearl's step counts as the quest's success; then the head goes.
    void OnEventEnd(MapEventTypes mapEvent);
};
