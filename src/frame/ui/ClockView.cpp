/*
 * Carries a turn from the tap to the moon's return. OnTap goes on only if IsAvNextTurn agrees,
 * asks for a confirmation when needed, and ends in NextTurn, which lights the glow and hands the
 * turn off. MoveMoon later fades the glow and sets isMove, which refuses taps until FinishMove
 * clears it. SetupMoonAnimator must have been run on the animator, as its exit hook is what calls
 * FinishMove after a full move.
 */
#include "frame/ui/ClockView.h"

#include "frame/flow/GameManager.h"
#include "frame/flow/TurnHandOff.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/SoundManager.h"
#include "frame/base/IHud.h"
#include "frame/ui/ScreenManager.h"
#include "localisation/LSM.h"
#include "map/screens/MapScreen.h"
#include "map/WorldManager.h"
#include "units/TrollsManager.h"

namespace {

// The clock hands the turn off through the game's one end-turn entry.
void HandOffTurn() { TurnHandOff::EndPlayerTurn(); }

}  // namespace

void ClockView::Initialize() {
    if (shining) {
        // The glow rests at its brightest until a turn ends; a resting HUD draws no new frames.
        shining->Initialize();
        shining->SetEnabled(false);
    }
    SetupDayOfWeek();
    if (attentionMarker) attentionMarker->Initialize(this);
    if (viewActiveColorController) viewActiveColorController->Initialize();
    // The lock and the animator's bool are cleared together, so a load in the middle of a move
    // leaves neither set.
    isMove = false;
    if (moonAnimation) moonAnimation->SetBool("isMove", false);
}

void ClockView::Setup(bool active, bool isVis) {
    if (root) root->SetActive(isVis);
    isActive = active;
    if (viewActiveColorController) viewActiveColorController->Setup(active);
    if (!isVis) OnHidden();
    UpdateView();
}

void ClockView::UpdateView() {
    if (viewActiveColorController) viewActiveColorController->UpdateView();
    SetupDayOfWeek();
    if (attentionMarker) attentionMarker->UpdateView();
}

void ClockView::SetupDayOfWeek() {
    if (!bg || !WorldManager::Instance) return;
    size_t day = static_cast<size_t>(WorldManager::Instance->worldTime.dayOfWeek);
    // A negative day turns into a huge size_t and fails the upper bound. With eight entries days 1
    // to 7 pass; for day 8 the picture stays as it was.
    if (day >= 1 && day < spriteWeekDays.size()) bg->SetPicture(spriteWeekDays[day]);
}

void ClockView::ShowAttention() {
    isShowAttentionUntillPress = true;
    UpdateView();
}

void ClockView::HideAttention() {
    isShowAttentionUntillPress = false;
    UpdateView();
}

bool ClockView::IsAvNextTurn() const {
    return !isMove && GameManager::Instance && GameManager::Instance->IsPlayerTurn() && isActive;
}

void ClockView::OnTap() {
    if (!IsAvNextTurn()) return;
    if (!DifficultManager::Instance || !DifficultManager::Instance->isCheckVorlinsTurns) {
        NextTurn();
        return;
    }
    CheckVorlinsSteps();
}

void ClockView::CheckVorlinsSteps() {
    // With no TrollsManager the test fails and the player is asked.
    if (TrollsManager::Instance && TrollsManager::Instance->IsAllVorlinsStepped()) {
        NextTurn();
        return;
    }
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_TurnConfirm_h), LSM::S(LocalStrings::MESSAGE_TurnConfirm_d),
                             [this] { NextTurn(); }, true);
}

void ClockView::NextTurn() {
    if (shining) shining->Shine();
    // The unit panel's bag would close here; the panel comes with the map screen.
    HandOffTurn();
    // IsAttention answers with this flag, so it is cleared before the marker is refreshed.
    isShowAttentionUntillPress = false;
    if (attentionMarker) attentionMarker->UpdateView();
    SetupDayOfWeek();
}

void ClockView::MoveMoon() {
    ++moonMoves;
    if (shining) shining->SwitchOffSlowly();
    isMove = true;
    // An inactive animator would not reach the state exit that unlocks the clock, so the move ends
    // here. It still counts in moonMoves.
    if (!moonAnimation || !moonAnimation->gameObject()->activeInHierarchy()) {
        FinishMove();
        return;
    }
    moonAnimation->speed = kMoonSpeed;
    moonAnimation->SetBool("isMove", true);
}

void ClockView::FinishMove() {
    isMove = false;
    // With the bool left true, the Rest transition would send the moon off again as soon as the
    // clip ended.
    if (moonAnimation) moonAnimation->SetBool("isMove", false);
}

void ClockView::OnHidden() {
    if (isMove) FinishMove();
}

// The exit hook keeps a reference to the clock, so the clock must outlive the animator's use of
// it.
void ClockView::SetupMoonAnimator(eng::Animator& animator, const eng::Clip& move, ClockView& clock) {
    animator.AddState("Rest", eng::Clip{});
    animator.AddState(kMoveState, move);
    animator.SetDefaultState("Rest");
    animator.AddTransition("Rest", kMoveState).WhenTrue("isMove");
    animator.AddTransition(kMoveState, "Rest").AtClipEnd();
    // MoonMovingBeh: leaving the moving state unlocks the clock.
    animator.OnStateExit(kMoveState, [&clock] { clock.FinishMove(); });
}
