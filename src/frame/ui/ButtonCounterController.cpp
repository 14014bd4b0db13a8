#include "frame/ui/ButtonCounterController.h"

#include "frame/base/IHud.h"
#include "localisation/LSM.h"

void ButtonCounterController::Initialize() {
    if (!shine) return;
    shine->Initialize();
    shine->gameObject()->SetActive(false);
}

void ButtonCounterController::UpdateView() {
    // The level's saved and needed counts come with the campaign's rescue targets; until then no
    // level counts and the label keeps what it shows.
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

eng::Routine ButtonCounterController::ShineRoutine() {
    co_await eng::Wait(1);
    if (shine) shine->Hide(nullptr);
    co_await eng::Wait(1);
    if (shine) shine->gameObject()->SetActive(false);
}
