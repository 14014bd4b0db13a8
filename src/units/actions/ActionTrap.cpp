/*
 * Lays a trap on the sector and uses up the carried one, as long as the map is below the
 * difficulty's cap. The traps are counted afresh on each press, so no counter has to be kept in
 * step with the map.
 */
#include "units/actions/ActionTrap.h"

#include "frame/services/DifficultManager.h"
#include "map/MapManager.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

bool ActionTrap::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    return s && IsAvForTroll(t) && !s->walkPlace->isTrap && actiontargets::IsMine(*s, t);
}

int ActionTrap::TrapsOnMap() {
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return 0;
    int n = 0;
    for (const Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) n += s->walkPlace->isTrap;
    return n;
}

void ActionTrap::Do() {
    const int cap = DifficultManager::Selected().trapMaxCount;
    // With a cap of 3, a press with 2 traps lying lays the third; the next press only shows the
    // message.
    if (TrapsOnMap() < cap) {
        Sector& s = *GetSector();
        ActionWorld::Report(LevelTargetActions::Trap);
        s.walkPlace->SetupTrap();
        s.UpdateView();
        troll->inventory.DeleteFind(FindKinds::Trap);
        SpendSteps(1);
        troll->UpdateView();
        ActionWorld::Play(Sounds::TakePick);
    } else {
        ActionWorld::Message(LocalStrings::MESSAGE_TooMuchTraps_h, LocalStrings::MESSAGE_TooMuchTraps_d, false);
    }
    ActionWorld::ShowActionsForCurrentTroll();
}
