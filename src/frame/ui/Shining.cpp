#include "frame/ui/Shining.h"

void Shining::Initialize() {
    sprite_ = gameObject()->GetComponent<eng::SpriteRenderer>();
    image_ = gameObject()->GetComponent<eng::Image>();
}

float Shining::Alpha() const { return sprite_ ? sprite_->color().a : image_ ? image_->color().a : 1; }

void Shining::SetAlpha(float alpha) {
    if (sprite_) sprite_->SetAlpha(alpha);
    if (image_) image_->SetColor(image_->color().WithAlpha(alpha));
}

void Shining::Shine() {
    isSwitchOffSlowly = false;
    SetEnabled(true);
}

void Shining::SwitchOffSlowly() { isSwitchOffSlowly = true; }

void Shining::ChangeDir() { dir = -dir; }

void Shining::Update(float dt) {
    if (!sprite_ && !image_) return;
    // Not clamped: the peak may overshoot by one step.
    float alpha = Alpha() + speed * dir * dt;
    SetAlpha(alpha);
    if (dir > 0 && alpha >= max) {
        // Going down next, whether it goes on now or at the next Shine.
        dir = -1;
        if (isSwitchOffSlowly) SetEnabled(false);
    } else if (dir < 0 && alpha <= min) {
        dir = 1;
    }
}
