/*
 * Runs the active sector quest one step at a time: exploring opens the window, and MakeEvent plays
 * the next event through the map events' table before striking it from the quest. Without a window
 * OpenQuestDialog goes straight to MakeEvent.
 */
#include "map/QuestManager.h"

#include "frame/base/PrefabLoader.h"
#include "map/IWalkPlace.h"
#include "map/MapEventsManager.h"
#include "map/Sector.h"
#include "units/ITroll.h"
#include "units/actions/ActionWorld.h"

void QuestManager::Initialize() {
    isloaded = false;
    BecomeInstance();
    isDialog = false;
    mapQuests.Reset();
    isloaded = true;
}

void QuestManager::OpenQuestDialog(Sector& sector) {
    isDialog = true;
    if (IQuestWindow* window = GetDialog(parentRootForDialog.get())) {
        window->Initialize(sector);
        window->Show();
        return;
    }
    // Lowered before the step runs, since no window will call CloseDialog to do it.
    isDialog = false;
    MakeEvent(&sector);
    sector.UpdateView();
}

void QuestManager::CloseDialog(eng::GameObject* dialog) {
    if (dialog) eng::Destroy(dialog);
    PrefabLoader::ClearMemory();
    isDialog = false;
}

void QuestManager::MakeEvent(Sector* sector) {
    const SurfaceTypes surface = sector ? sector->surface.surfaceType : SurfaceTypes::None;
    MapQuest* quest = mapQuests.GetQuest(surface);
    ITroll* troll = sector ? sector->walkPlace->GetTroll() : nullptr;
    // A loaded quest may be present yet have no events left, so a non-null pointer is not enough.
    if (!quest || quest->IsEnded() || !MapEventsManager::IsStillInPlay(sector, troll)) return;
    const MapEventTypes next = quest->GetNexEvent();
    MapEvent* row = MapEventsManager::Instance ? MapEventsManager::Instance->mapEventsDictionary->GetMapEvent(next) : nullptr;
    // The reward is in the bag before the quest can report its end.
    if (row) row->Do(*sector, *troll);
    // The step is struck even when its event has no row, so the quest cannot stick on it. The last
    // step destroys the quest, so the pointer taken above must not be used after this call.
    mapQuests.OnEndEvent(surface, next);
    ActionWorld::ShowActionsForCurrentTroll();
}
