/*
 * Moves the find from the Vorlin's sector into its bag. SetupType derives the action's kind from
 * the find, SetupState decides how the action is offered, and Do wraps Take in two bag checks, one
 * before and one after.
 */
#include "units/actions/ActionTake.h"

#include "items/Find.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

void ActionTake::SetupType() {
    // Set first, so that each early return, and a find the dictionary does not know, leaves None
    // and not the kind of an earlier find.
    actionType = ActionTypes::None;
    Sector* s = GetSector();
    if (!s || s->resource.IsEmtpy() || !FindsManager::Instance) return;
    if (const sFind* find = FindsManager::Instance->dictionary->GetSFind(s->resource.findKind)) actionType = find->action;
}

bool ActionTake::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    // An empty resource passes here; SetupState and SetupType look for that themselves.
    return s && !IsBound(t) && !s->resource.IsMapEvent();
}

void ActionTake::SetupState() {
    state = ActionStates::Hide;
    Sector* s = GetSector();
    if (!troll || !s) return;
    const bool here = IsTrollAtSector();
    const bool available = IsAvailable(*troll);
    if (IsAvForTroll(*troll) && here && available) {
        state = IsActionSafeForPower() ? ActionStates::Allowed : ActionStates::NoPower;
    } else if (here && !s->resource.IsEmtpy() && available && IsAllowedForDefautClass(*troll)) {
        // Reached only when IsAvForTroll said no, although a find lies here and
        // IsAllowedForDefautClass agrees.
        state = ActionStates::NoInstrument;
    }
}

void ActionTake::Do() {
    if (troll->inventory.IsFull()) {
        ActionWorld::Message(LocalStrings::MESSAGE_NoSpaceInBag_h, LocalStrings::MESSAGE_NoSpaceInBag_d, false);
        ActionWorld::ShowActionsForCurrentTroll();
        return;
    }
    Take();
    // Checked again because this find may have filled the bag: with one cell free before, Take
    // uses it and the notice follows.
    if (troll->inventory.IsFull())
        ActionWorld::Message(LocalStrings::MESSAGE_FullBag_h, LocalStrings::MESSAGE_FullBag_d, true);
}

void ActionTake::Take() {
    Sector& s = *GetSector();
    // Copied before CollectResource, which may empty the resource.
    const FindKinds kind = s.resource.findKind;
    ActionWorld::Play(kind == FindKinds::Water ? Sounds::TakeFromWater : GetSAction().sound);
    switch (kind) {
        case FindKinds::Wood: ActionWorld::Report(LevelTargetActions::ChopLogs); break;
        case FindKinds::Book: ActionWorld::Report(LevelTargetActions::TakeBook); break;
        case FindKinds::TreeSeed: ActionWorld::Report(LevelTargetActions::TakeSeed); break;
        case FindKinds::Pearl: ActionWorld::Report(LevelTargetActions::TakeCrystal); break;
        default: break;
    }
    if (FindsManager::Instance) troll->inventory.AddFindAtFreeCell(FindsManager::Instance->CreateFind(kind));
    s.CollectResource(ShowAgainLater());
    ProcessAfterAction();
    ActionWorld::Report(LevelTargetActions::TakeRes);
}
