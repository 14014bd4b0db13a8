/*
 * Runs the cells through which the player handles a Vorlin's finds. A bag slot keeps its own find
 * and state and passes changes on to the bag owner under its index; the portrait keeps no find and
 * has it eaten at once. Slot states and tool warnings both rest on the verdict of CheckTool, and a
 * blocked cell stays blocked whatever is done to it.
 */
#include "units/CellControllerTrollInventory.h"

#include "frame/base/IHud.h"
#include "frame/services/SoundManager.h"
#include "items/Find.h"
#include "localisation/LSM.h"
#include "units/ITroll.h"
#include "units/ToolCheck.h"

// The first match wins: an open menu hides NOT_WORK, and a tool that is refused but raises no
// alarm shows as BUSY. Without an owner there is no Vorlin to check against, so a held find is
// BUSY.
void CellControllerTrollInventory::CheckState() {
    if (state == CellStates::BLOCKED) {
        UpdateView();
        return;
    }
    Find* held = GetFind();
    if (!held) return SetState(CellStates::FREE);
    if (held->IsOpenedMenu()) return SetState(CellStates::MENU_OPENED);
    ITroll* troll = inventory ? inventory->GetTroll() : nullptr;
    if (troll && CheckTool(*troll, *held).IsNotWork()) return SetState(CellStates::NOT_WORK);
    SetState(CellStates::BUSY);
}

void CellControllerTrollInventory::PlaceFind(Find* find) {
    Place(find);
    CheckState();
    // A null find changes the cell only; the bag is not told.
    if (!find || !inventory) return;
    inventory->AddFind(index, find);
    CheckAvailabilityForTroll(*find);
}

// The cell forgets the find before the state is worked out, so that it ends up FREE unless it is
// blocked.
void CellControllerTrollInventory::RemoveFind() {
    Forget();
    CheckState();
    if (inventory) inventory->RemoveFind(index);
}

bool CellControllerTrollInventory::IsAvailable(const Find&) const {
    if (!inventory || state == CellStates::BLOCKED) return false;
    const ITroll* troll = inventory->GetTroll();
    return troll && !IsPastBag(*troll);
}

// Indexes count from 0: with a bag of 4, slots 0 to 3 are usable and slot 4 is already past it.
bool CellControllerTrollInventory::IsPastBag(const ITroll& troll) const { return index >= troll.GetInvSize(); }

void CellControllerTrollInventory::PlaceFindOnInventoryOpen(Find* find) {
    Place(find);
    CheckState();
}

void CellControllerTrollInventory::Clear() {
    Forget();
    CheckState();
}

// Finds that are no tools pass silently. A listed action means only the level is short, and that
// warning shows even without the alarm flag; an action foreign to the kind warns only with the
// flag.
void CellControllerTrollInventory::CheckAvailabilityForTroll(const Find& find) const {
    ITroll* troll = inventory ? inventory->GetTroll() : nullptr;
    if (!troll) return;
    ToolVerdict v = CheckTool(*troll, find);
    if (!v.isTool) return;
    if (v.isAllowed) return PlaySound(Sounds::SwitchOnAction);
    const std::string header = find.GetStructure().fName();
    if (v.isListed) {
        HudLink::OpenModalDialog(header, LSM::S(LocalStrings::MESSAGE_LowExp_d) + v.actionName + "'", nullptr, false);
    } else if (v.isNeedAlarm) {
        HudLink::OpenModalDialog(header,
                                 LSM::S(LocalStrings::MESSAGE_ActionNotAllowed_d1) + v.actionName +
                                     LSM::S(LocalStrings::MESSAGE_ActionNotAllowed_d2) + troll->GetName_G(),
                                 nullptr, false);
    }
}

void CellControllerTroll::CheckState() {
    if (state == CellStates::BLOCKED) {
        UpdateView();
        return;
    }
    SetState(CellStates::FREE);
}

void CellControllerTroll::PlaceFind(Find* find) {
    if (find) {
        // Eating reads the find's features, so it must come before the find is taken out of play.
        if (inventory) inventory->EatFind(*find);
        find->TakeOutOfPlay();
    }
    SetState(CellStates::FREE);
}

void CellControllerTroll::RemoveFind() {
    Forget();
    SetState(CellStates::FREE);
}

bool CellControllerTroll::IsAvailable(const Find& find) const {
    if (!inventory || state == CellStates::BLOCKED) return false;
    FindTypes type = find.GetStructure().type;
    return type == FindTypes::FOOD || type == FindTypes::POTION;
}
