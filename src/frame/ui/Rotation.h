#pragma once
// Spins its object about the view axis for ever.
#include "engine/object.h"

class Rotation : public eng::Component {
public:
    // Degrees per second (set by the scene).
    float speed = 0;

    void Update(float dt) override;
};
