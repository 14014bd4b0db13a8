#pragma once
// Pulses the opacity of its object's sprite (or interface picture) between two limits while the component is enabled.
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"

class Shining : public eng::Component {
public:
    // Opacity per second, and the limits of the pulse.
    float speed = 1;
    float min = 0.5f;
    float max = 1;

    float dir = 1;
    bool isSwitchOffSlowly = false;

    // Binds the sprite or the interface picture on its own object.
    void Initialize();
    // Starts (or goes on) pulsing.
    void Shine();
    // Stops at the next peak, with the sprite at its brightest.
    void SwitchOffSlowly();
    void ChangeDir();

    void Update(float dt) override;

private:
    float Alpha() const;
    void SetAlpha(float alpha);
    eng::Handle<eng::SpriteRenderer> sprite_;
    eng::Handle<eng::Image> image_;
};
