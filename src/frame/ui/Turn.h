#pragma once
// Turns its object about the vertical axis to a target angle.
#include <functional>

#include "engine/math.h"
#include "engine/object.h"

class Turn : public eng::Component {
public:
    // Degrees per second.
    float speed = 0;
    float toY = 0;
    eng::Vec3 targetAngles{};
    // Runs when the turn arrives; it stays stored until the next StartTurn.
    std::function<void()> After;
    bool isMove = false;

    void StartTurn(float toY, float speed, std::function<void()> after);
    // Ends the turn where it is and runs the stored callback.
    void Stop();

    void Update(float dt) override;
};
