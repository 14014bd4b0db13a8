/*
 * Loads a quest's remaining events from its record and strikes them off one by one.
 */
#include "map/MapQuest.h"

#include "frame/services/AchivManager.h"
#include "save/lQuests.h"

MapQuest::MapQuest(const lQuests& record) {
    for (int e : record.mapEvents)
        if (e != static_cast<int>(MapEventTypes::None)) events.push_back(static_cast<MapEventTypes>(e));
}

void MapQuest::OnEventEnd(MapEventTypes mapEvent) {
    if (mapEvent == MapEventTypes::FindPearl && AchivManager::Instance)
        AchivManager::Instance->ProcessAction(AchivActions::QuestIsSucceed);
    // The head goes whatever event was passed; popping an empty deque would be undefined.
    if (!events.empty()) events.pop_front();
}
