/*
 * Writes the level's rescue counts into a label and runs a timed shine when someone is saved.
 * IsLevelCounting guards the label, and the shine is optional throughout.
 */
#include "frame/ui/ButtonCounterController.h"

#include <string>

#include "campaign/Level.h"
#include "campaign/LevelManager.h"
#include "frame/base/IHud.h"
#include "localisation/LSM.h"

void ButtonCounterController::Initialize() {
    if (!shine) return;
    shine->Initialize();
    shine->gameObject()->SetActive(false);
}

bool ButtonCounterController::IsLevelCounting() {
    auto* levels = LevelManager::Instance;
    return levels && levels->curLevel && levels->curLevel->IsAvCounter();
}

void ButtonCounterController::UpdateView() {
    // IsLevelCounting comes first: it proves that the manager and its level exist, which the next
    // line dereferences unchecked.
    if (!IsLevelCounting() || !text) return;
    const Level& level = *LevelManager::Instance->curLevel;
    text->SetText(std::to_string(level.GetSavedVorlins()) + "/" + std::to_string(level.GetSavedVorlinsNeeded()));
}

void ButtonCounterController::OnClick() {
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_PeasantCounterOnClick_h),
                             LSM::S(LocalStrings::MESSAGE_PeasantCounterOnClick_d), nullptr, true);
}

void ButtonCounterController::OnVorlinSave() {
    if (!shine) return;
    shine->Show();
    shine->gameObject()->SetActive(true);
    StartRoutine("Shine", ShineRoutine());
}

// Hide comes at 1 s and the switch-off at 2 s, which leaves the fade a second to be seen. `shine`
// is checked after each wait, as it may be gone by then.
eng::Routine ButtonCounterController::ShineRoutine() {
    co_await eng::Wait(1);
    if (shine) shine->Hide(nullptr);
    co_await eng::Wait(1);
    if (shine) shine->gameObject()->SetActive(false);
}
