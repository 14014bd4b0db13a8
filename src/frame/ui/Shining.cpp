#include "frame/ui/Shining.h"

void Shining::Initialize() { sprite_ = gameObject()->GetComponent<eng::SpriteRenderer>(); }

void Shining::Shine() {
    isSwitchOffSlowly = false;
    SetEnabled(true);
}

void Shining::SwitchOffSlowly() { isSwitchOffSlowly = true; }

void Shining::ChangeDir() { dir = -dir; }

void Shining::Update(float dt) {
    if (!sprite_) return;
    // Not clamped: the peak may overshoot by one step.
    float alpha = sprite_->color().a + speed * dir * dt;
    sprite_->SetAlpha(alpha);
    if (dir > 0 && alpha >= max) {
        // Going down next, whether it goes on now or at the next Shine.
        dir = -1;
        if (isSwitchOffSlowly) SetEnabled(false);
    } else if (dir < 0 && alpha <= min) {
        dir = 1;
    }
}
