/*
 * Derives one state from the flags and the checker, then applies it to the picture, the button and
 * the object.
 */
#include "frame/ui/ButtonStatesController.h"

void ButtonStatesController::UpdateView() {
    // The order is the priority: a visible button with `isActive` false is passive even when
    // attention is due, and the checker is not asked.
    if (!isVis)
        state = ButtonStates::IsHidden;
    else if (!isActive)
        state = ButtonStates::IsPassive;
    else if (checker && checker->IsAttention())
        state = ButtonStates::IsAttention;
    else
        state = ButtonStates::IsActive;
    if (image) {
        const std::string& picture = state == ButtonStates::IsPassive     ? spritePassive
                                     : state == ButtonStates::IsAttention ? spriteAttention
                                                                          : spriteUsual;
        // A state with no picture of its own keeps the one already shown.
        if (!picture.empty()) image->SetPicture(picture);
    }
    // A passive button shows it takes no taps.
    if (auto* button = gameObject()->GetComponent<eng::Button>()) button->interactable = state != ButtonStates::IsPassive;
    gameObject()->SetActive(state != ButtonStates::IsHidden);
}
