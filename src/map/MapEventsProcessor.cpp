/*
 * Turns a marker into two drawn events: the manager calls in after its delay, the draws go through
 * the dictionary's list of available events, and the result returns to the manager to be shown.
 */
#include "map/MapEventsProcessor.h"

#include "frame/base/ICurrentLevel.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "map/MapEventsDictionary.h"
#include "map/MapEventsManager.h"
#include "map/Sector.h"

void MapEventsProcessor::CheckMapEvent(Sector& sector, ITroll& troll) {
    // When two checks are started for one marker, the first clears it and the second stops here.
    if (!sector.resource.IsMapEvent()) return;
    const MapEventTypes first = GetRandomEvent(sector, troll);
    // The draws are independent, so both cards can show the same event.
    const MapEventTypes second = GetRandomEvent(sector, troll);
    // The marker goes before the window opens: the chosen event may lay a find down here.
    sector.resource.ClearEvent();
    sector.UpdateView();
    if (MapEventsManager::Instance) MapEventsManager::Instance->OpenMapEventsDialog(first, second, troll, sector);
}

MapEventTypes MapEventsProcessor::GetRandomEvent(Sector& sector, ITroll& troll) {
    const ILevelRules* level = CurrentLevel::Get();
    const auto candidates = mapEventsDictionary->GetAvMapEvents(sector.surface.surfaceType, level, sector, troll);
    if (!candidates.empty()) {
        const int i = eng::Engine::Current().gameRandom().Range(0, static_cast<int>(candidates.size()));
        const MapEventTypes drawn = candidates[static_cast<size_t>(i)];
        // An empty list and a drawn event that fails this test end alike in the default event.
        if (IsEventAv(drawn, sector, troll)) return drawn;
    }
    return defaultEvent;
}

bool MapEventsProcessor::IsEventAv(MapEventTypes mapEvent, Sector& sector, ITroll& troll) {
    return mapEventsDictionary->IsAv(sector, troll, mapEvent);
}
