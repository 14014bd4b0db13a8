/*
 * Runs a fade as one number, alpha, that rises from 0 to 1 on the front picture over an opaque
 * copy of the old one. Play sets it up, Animate advances it, and Reset ends it.
 */
#include "village/screens/UiImageChanger.h"

#include "engine/ui_builder.h"

void UiImageChanger::Play(const std::string& picture, std::function<void()> after) {
    if (!front) {
        if (after) after();
        return;
    }
    // A new Play during a fade replaces the waiting callback, which then never runs.
    afterChange = std::move(after);
    if (back) {
        // Has to come before the front takes the new picture, or the old one would be lost.
        back->SetPicture(front->picture());
        back->SetAlpha(1);
        back->gameObject()->SetActive(true);
    }
    front->SetPicture(picture);
    alpha = 0;
    front->SetAlpha(0);
    isMove = true;
    // A hidden picture has no frames to fade in: it ends at once.
    if (!IsActiveAndEnabled()) Animate(1.f / speed + 1);
}

void UiImageChanger::Reset() {
    isMove = false;
    alpha = 1;
    if (front) front->SetAlpha(1);
    if (back) back->gameObject()->SetActive(false);
}

void UiImageChanger::ChangeNow(const std::string& picture) {
    Reset();
    if (front) front->SetPicture(picture);
}

void UiImageChanger::Animate(float dt) {
    if (!isMove) return;
    alpha += speed * dt;
    if (alpha < 1) {
        front->SetAlpha(alpha);
        return;
    }
    Reset();
    // The callback is moved out and the field cleared before the call, so it may start another
    // Play without its new callback being wiped.
    auto after = std::move(afterChange);
    afterChange = nullptr;
    if (after) after();
}

UiImageChanger* MakeCrossFade(eng::GameObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                              eng::Image** front) {
    eng::GameObject* o = eng::ui::Node(parent, name, at, size);
    auto* changer = o->AddComponent<UiImageChanger>();
    changer->back = eng::ui::Picture(o, "Back", {0, 0}, size, "");
    changer->back->preserveAspect = true;
    changer->back->gameObject()->SetActive(false);
    changer->front = eng::ui::Picture(o, "Front", {0, 0}, size, "");
    changer->front->preserveAspect = true;
    *front = changer->front;
    return changer;
}
