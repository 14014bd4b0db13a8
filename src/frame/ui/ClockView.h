#pragma once
// The end-of-turn clock on the HUD. A tap ends the player's turn (asking first, when the
// difficulty option says so, unless every Vorlin is done); when the turn comes back the moon
// goes round the dial, and the clock takes no tap until it has finished. The dial shows the
// weekday.
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "frame/ui/AttentionMarkerView.h"
#include "frame/ui/Shining.h"
#include "frame/ui/ViewActiveColorController.h"

class ClockView : public IAttentionChecker {
public:
    // Set on the scene.
    eng::Handle<eng::GameObject> root;
    eng::Handle<eng::Animator> moonAnimation;
    // By weekday number, 1 to 7; entry 0 is never shown.
    std::vector<std::string> spriteWeekDays;
    eng::Handle<eng::Image> bg;
    eng::Handle<AttentionMarkerView> attentionMarker;
    eng::Handle<ViewActiveColorController> viewActiveColorController;
    eng::Handle<Shining> shining;

    bool isMove = false;
    bool isShowAttentionUntillPress = false;
    bool isActive = true;
    // How many times the moon has set off in this run.
    int moonMoves = 0;

    static constexpr float kMoonSpeed = 1.2f;
    static constexpr const char* kMoveState = "Move";

    // Start-up, new game, load: the glow, the weekday, the badge, the tint; the moon at rest.
    void Initialize();
    void Setup(bool active, bool isVis);
    void UpdateView();
    void SetupDayOfWeek();
    void ShowAttention();
    void HideAttention();
    bool IsAttention() const override { return isShowAttentionUntillPress; }

    // The moon at rest, the player's turn and the clock active.
    bool IsAvNextTurn() const;
    // The release of a press on the clock.
    void OnTap();
    // Ends the player's turn (also the confirmation's OK).
    void NextTurn();
    // The enemies are done: the moon goes round.
    void MoveMoon();
    // The moon has finished: taps count again.
    void FinishMove();
    // The moon cannot play while hidden: it finishes at once, so the clock never stays locked.
    void OnHidden();

    // The moon's path round the dial: its states and the hook that unlocks the clock.
    static void SetupMoonAnimator(eng::Animator& animator, const eng::Clip& move, ClockView& clock);

private:
    void CheckVorlinsSteps();
};
