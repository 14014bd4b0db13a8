#pragma once
// Sets the playback speed of the particle effect on its own object.
#include "engine/object.h"

class ParticleSpeed : public eng::Component {
public:
    // Set by the scene: 1 plays the effect as made, 2 twice as fast.
    float speed = 1;

    void Initialize();
};
