/*
 * Heals by cureCount, 2 unless changed, and is offered only to an unbound Vorlin below full
 * health; no find is deleted here.
 */
#include "units/actions/ActionHill.h"

#include "units/ITroll.h"
#include "units/actions/ActionWorld.h"

bool ActionHill::IsAvailable(ITroll& t) { return !IsBound(t) && t.parameters.health < t.parameters.healthMax; }

void ActionHill::Do() {
    ActionWorld::Play(Sounds::ActionHealth);
    troll->Cure(cureCount);
    troll->messageProcessor.Add(MessageTypes::GOOD);
    ProcessAfterAction();
    ShowActionsForTrollIfSelected();
}
