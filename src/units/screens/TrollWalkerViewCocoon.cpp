/*
 * Turns one height value into the scale and offset of the cocoon's picture. Showing sets the
 * direction up and Update grows the height to its bound; hiding sets it down and ends in
 * FinishHide, which switches the picture off and runs the waiting callback. Being disabled while
 * retracting ends there too, since Update could no longer get it there.
 */
#include "units/screens/TrollWalkerViewCocoon.h"

#include <algorithm>

void TrollWalkerViewCocoon::HideInMoment() {
    height = minHeight;
    isMove = false;
    ApplyHeight();
    SwitchOff();
}

void TrollWalkerViewCocoon::ShowWith(const std::string& picture) {
    if (image) image->SetPicture(picture);
    isMove = true;
    dir = 1;
    if (mask) mask->SetActive(true);
    ApplyHeight();
}

void TrollWalkerViewCocoon::Hide(std::function<void()> after) {
    dir = -1;
    ActionAfterHide = std::move(after);
    isMove = true;
    // Nothing to retract, or no frame to retract in: freed at once.
    if (!IsShown() || !IsActiveAndEnabled()) FinishHide();
}

void TrollWalkerViewCocoon::SwitchOff() {
    if (mask) mask->SetActive(false);
}

void TrollWalkerViewCocoon::Update(float dt) {
    if (!isMove || !IsShown()) return;
    height += speed * static_cast<float>(dir) * dt;
    if (dir > 0 && height >= maxHeight) {
        height = maxHeight;
        isMove = false;
    } else if (dir < 0 && height <= minHeight) {
        FinishHide();
        return;
    }
    ApplyHeight();
}

void TrollWalkerViewCocoon::OnDisable() {
    if (isMove && dir < 0) FinishHide();
}

void TrollWalkerViewCocoon::FinishHide() {
    height = minHeight;
    isMove = false;
    ApplyHeight();
    SwitchOff();
    // Taken out and cleared before the call, so it runs once and may itself start another Hide.
    auto after = std::move(ActionAfterHide);
    ActionAfterHide = nullptr;
    if (after) after();
}

void TrollWalkerViewCocoon::ApplyHeight() {
    if (!mask) return;
    // The picture shows from its feet up to the visible height.
    const float share = std::clamp(height / maxHeight, 0.0f, 1.0f);
    mask->SetLocalScale({1, share, 1});
    // Scaling works about the centre, so the picture is lowered to keep its feet in place: with
    // fullSize 0.9 and half the height showing, it moves down 0.225 and its lower edge stays at
    // -0.45.
    mask->SetLocalPosition({0, -fullSize * 0.5f * (1 - share), mask->localPosition().z});
}
