#include "frame/ui/Bump.h"

void Bump::Play() {
    SetEnabled(true);
    isOn = true;
}

void Bump::ResetAndStop() {
    SetEnabled(false);
    gameObject()->SetLocalScale({1, 1, 1});
}

void Bump::ChangeDir() { dir = -dir; }

void Bump::Update(float dt) {
    if (!isOn) return;
    if (!started_) {
        // The pulse starts from the scale the object had when it first ran.
        scale = gameObject()->localScale().x;
        started_ = true;
    }
    scale += dt * speed * dir;
    gameObject()->SetLocalScale({scale, scale, 1});
    if ((dir > 0 && scale >= max) || (dir < 0 && scale <= min)) ChangeDir();
}
