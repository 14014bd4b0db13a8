/*
 * Each update asks the interface's modal dialog whether it is active and drives one element's
 * opacity from the answer: straight to 0, or up by steps to 1.
 */
#include "village/screens/HiddenUnderMessage.h"

#include <algorithm>

#include "engine/ui.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"

namespace {

bool MessageShown() {
    const ScreenManager* sm = ScreenManager::Instance;
    const ModalDialog* box = sm && sm->interfaceBlock ? sm->interfaceBlock->modalDialog.get() : nullptr;
    return box && box->IsActiveDialog();
}

}  // namespace

void HiddenUnderMessage::Update(float dt) {
    if (!element) return;
    const float was = alpha_;
    // At a returnSpeed of 4 a step of 0.1 s adds 0.4, so full opacity takes a quarter of a second.
    alpha_ = MessageShown() ? 0 : std::min(1.f, alpha_ + dt * returnSpeed);
    if (alpha_ != was) element->SetAlpha(alpha_);
}

void HiddenUnderMessage::OnEnable() {
    alpha_ = MessageShown() ? 0 : 1;
    if (element) element->SetAlpha(alpha_);
}
