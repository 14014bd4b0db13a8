/*
 * Keeps the part of a cell that its kinds share: the state is stored and redrawn here, while the
 * content is reached through the place and read back with GetFind. IsFree, HasFind and
 * IsOpenedMenu rest on GetFind, so a find queued for destruction already leaves the cell free.
 */
#include "items/ICellController.h"

#include "items/CellPlace.h"
#include "items/ICellView.h"
#include "items/Find.h"

void ICellController::Initialize() {
    requFind = FindKinds::None;
    cellPlace = gameObject()->GetComponent<CellPlace>();
    if (cellPlace) cellPlace->Initialize(this);
    cellView = gameObject()->GetComponent<ICellView>();
    if (cellView) cellView->Initialize(this);
    // Comes last, because the kind's rule can ask for the content and redraw, which need the place
    // and view bound above.
    CheckState();
}

void ICellController::SetState(CellStates newState) {
    state = newState;
    UpdateView();
}

void ICellController::CheckAvailability(const Find& find) {
    if (IsAvailable(find)) SetState(CellStates::AVAILABLE);
}

void ICellController::SetRequirementFind(FindKinds kind) {
    requFind = kind;
    UpdateView();
}

void ICellController::DestroyFind() {
    if (!HasFind()) return;
    // The place needs no test here: HasFind is true only when there is one.
    cellPlace->DestroyFind();
    CheckState();
}

bool ICellController::IsFree() const { return !HasFind(); }
Find* ICellController::GetFind() const {
    Find* held = cellPlace ? cellPlace->find.get() : nullptr;
    // A find already on its way out of play counts as gone.
    return held && !held->gameObject()->IsDestroyQueued() ? held : nullptr;
}
bool ICellController::HasFind() const { return GetFind() != nullptr; }

bool ICellController::IsOpenedMenu() const {
    Find* held = GetFind();
    return held && held->IsOpenedMenu();
}

void ICellController::UpdateView() {
    if (cellView) cellView->UpdateView();
}

CellStates ICellController::HoldingState() const { return IsOpenedMenu() ? CellStates::MENU_OPENED : CellStates::BUSY; }

void ICellController::CheckStateKeepingBlocked() {
    // A blocked cell stays blocked whatever it holds, and just its picture is refreshed.
    if (state == CellStates::BLOCKED) {
        UpdateView();
        return;
    }
    SetState(IsFree() ? CellStates::FREE : HoldingState());
}

void ICellController::Place(Find* find) {
    if (cellPlace) cellPlace->PlaceFind(find);
}

void ICellController::Forget() {
    if (cellPlace) cellPlace->RemoveFind();
}
