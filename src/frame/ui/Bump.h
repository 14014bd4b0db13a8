#pragma once
// Pulses its object's uniform scale between two limits.
#include "engine/object.h"

class Bump : public eng::Component {
public:
    // Scale per second, and the limits of the pulse.
    float speed = 2;
    float min = 0.5f;
    float max = 1;
    bool isOn = false;

    float scale = 1;
    float dir = 1;

    void Play();
    // Shows scale 1 but keeps the pulse's own scale, so a later Play goes on from it.
    void ResetAndStop();
    void ChangeDir();

    void Update(float dt) override;

private:
    bool started_ = false;
};
