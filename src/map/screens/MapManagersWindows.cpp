// The windows of the map events and of the sector quests, made from their templates under
// `parent`: the screen half of the two managers, which reach a window only through
// IMapEventWindow and IQuestWindow.
#include "map/MapEventsManager.h"
#include "map/QuestManager.h"
#include "map/screens/MapWindow.h"

IMapEventWindow* MapEventsManager::GetDialog(eng::GameObject* parent) {
    return parent ? MakeWindow<IMapEventWindow>(dialogPath, parent) : nullptr;
}

IQuestWindow* QuestManager::GetDialog(eng::GameObject* parent) {
    return parent ? MakeWindow<IQuestWindow>(dialogPath, parent) : nullptr;
}
