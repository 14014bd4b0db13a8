#pragma once
// The saved sector quest: its sector's surface and its events, padded with `None` (0); all 0
// when there is no quest.
#include <vector>

#include "map/kinds/MapEventTypes.h"
#include "map/kinds/SurfaceTypes.h"

struct lQuests {
    static constexpr int kEvents = 4;

    int sectorType = 0;  // SurfaceTypes
    std::vector<int> mapEvents = std::vector<int>(kEvents, 0);  // MapEventTypes

    void Setup(SurfaceTypes sectorType_, const std::vector<MapEventTypes>& events) {
        sectorType = static_cast<int>(sectorType_);
        mapEvents.assign(kEvents, static_cast<int>(MapEventTypes::None));
        for (size_t i = 0; i < events.size() && i < mapEvents.size(); ++i)
            mapEvents[i] = static_cast<int>(events[i]);
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("sectorType", r.sectorType);
        f.Array("mapEvents", "int", r.mapEvents);
    }

    bool operator==(const lQuests&) const = default;
};
