/*
 * Drives one opacity for a whole subtree. Initialize gathers the elements, Show and Hide set a
 * starting value and a direction flag, and Update moves the value by speed * dt until it reaches 1
 * or 0. Each change is painted through UpdateTransparency.
 */
#include "frame/ui/SmoothlyShowControl.h"

#include "frame/base/HandlesBelow.h"
#include "frame/ui/WidgetCallback.h"

void SmoothlyShowControl::Initialize() {
    HandlesBelow(*gameObject(), images, buttons, texts);
}

void SmoothlyShowControl::Show() {
    transparency = 0;
    isOpen = true;
    isClose = false;
    UpdateTransparency();
}

void SmoothlyShowControl::Hide(std::function<void()> callback) {
    NotificateAfterFinish = std::move(callback);
    Hide();
}

void SmoothlyShowControl::Hide() {
    transparency = 1;
    isOpen = false;
    isClose = true;
    UpdateTransparency();
}

void SmoothlyShowControl::Reset() {
    transparency = 1;
    // The flag lasts for one Update, which finds the value already at 1, clamps it and clears the
    // flag.
    isOpen = true;
    isClose = false;
    UpdateTransparency();
}

void SmoothlyShowControl::ResetTransparency() {
    transparency = 1;
    UpdateTransparency();
}

void SmoothlyShowControl::Stop() {
    isOpen = false;
    isClose = false;
}

void SmoothlyShowControl::UpdateTransparency() {
    for (auto& t : texts)
        if (t) t->SetAlpha(transparency);
    for (auto& b : buttons)
        if (b)
            if (eng::Image* image = b->image()) image->SetAlpha(transparency);
    for (auto& s : images)
        if (s) s->SetAlpha(transparency);
}

void SmoothlyShowControl::Update(float dt) {
    if (isOpen) {
        transparency += dt * speed;
        if (transparency >= 1) {
            transparency = 1;
            isOpen = false;
        }
        UpdateTransparency();
    }
    if (isClose) {
        transparency -= dt * speed;
        if (transparency <= 0) {
            transparency = 0;
            // Cleared before the callback, so a Show or Hide made inside it is kept; the repaint
            // below then uses the value it set.
            isClose = false;
            RunWidgetCallback(NotificateAfterFinish, *this, "end of fade-out");
        }
        UpdateTransparency();
    }
}
