/*
 * Opens the quest dialog for the sector under the Vorlin once there is room in the bag and the
 * steps are spent.
 */
#include "units/actions/ActionResearchQuest.h"

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

bool ActionResearchQuest::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    return s && !s->walkPlace->IsFog() && IsAvForTroll(t) && s->quest.IsQuestSector() && actiontargets::IsMine(*s, t);
}

void ActionResearchQuest::Do() {
    // Refused before SpendSteps, so a full bag costs no steps.
    if (troll->inventory.IsFull()) {
        ActionWorld::Message(LocalStrings::MESSAGE_QuestFullBag_h, LocalStrings::MESSAGE_QuestFullBag_d, false);
        ShowActionsForTrollIfSelected();
        return;
    }
    SpendSteps(kCost);
    troll->UpdateView();
    ActionWorld::OpenQuestDialog(*GetSector());
}
