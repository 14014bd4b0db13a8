/*
 * Cross-fades two stacked sprite renderers: Play sets up the pair, Update moves their opacity in
 * opposite directions, and Reset leaves the front one opaque before the stored callback runs.
 */
#include "frame/ui/ImageChanger.h"

#include "frame/ui/WidgetCallback.h"

void ImageChanger::Play(std::string newImage, std::function<void()> afterChange) {
    AfterChange = std::move(afterChange);
    Reset();
    dir = 1;
    if (newSR) newSR->SetColor(eng::Color::Clear());
    if (oldSR) oldSR->SetColor(eng::Color::White());
    // The back renderer must take the shown picture before the front one receives the new, or both
    // would hold the new picture.
    if (oldSR && newSR) oldSR->SetPicture(newSR->picture());
    if (newSR) newSR->SetPicture(std::move(newImage));
    isMove = true;
}

void ImageChanger::ChangeNow(std::string newImage) {
    if (newSR) {
        newSR->SetColor(eng::Color::White());
        newSR->SetPicture(std::move(newImage));
    }
    if (oldSR) oldSR->SetColor(eng::Color::Clear());
}

void ImageChanger::Reset() {
    isMove = false;
    if (newSR) newSR->SetColor(eng::Color::White());
    if (oldSR) oldSR->SetColor(eng::Color::Clear());
}

void ImageChanger::Update(float dt) {
    if (!isMove) return;
    // At the default speed of 0.3 a full fade takes about 3.3 seconds.
    float step = speed * dir * dt;
    if (oldSR) oldSR->SetAlpha(oldSR->color().a - step);
    // Without its front renderer the fade can never reach its end: finish it rather than stall.
    bool done = !newSR;
    if (newSR) {
        float front = newSR->color().a + step;
        newSR->SetAlpha(front);
        done = dir > 0 ? front >= 1 : front <= 0;
    }
    if (done) {
        // Reset goes first so that a callback may call Play again without its new fade being
        // stopped here.
        Reset();
        RunWidgetCallback(AfterChange, *this, "end of picture change");
    }
}
