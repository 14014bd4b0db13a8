/*
 * Rocks an object by adding to `zRot` each frame and turning back at the limit that `dir` heads
 * for. `Play` starts it; `Stop` only moves the target to `angleNorm`, and `Update` ends the
 * rocking there through `FullStop`.
 */
#include "units/screens/TrollWalkerViewAnimationWiggle.h"

void TrollWalkerViewAnimationWiggle::Initialize() {
    _transform = transformObject ? transformObject : gameObject();
    isMove = false;
    SetEnabled(false);
}

void TrollWalkerViewAnimationWiggle::Reset() {
    isStopAfterTarget = false;
    if (_transform) _transform->SetLocalEulerAngles({0, 0, 0});
}

void TrollWalkerViewAnimationWiggle::Play(int direction) {
    if (!_transform) Initialize();
    Reset();
    isMove = true;
    dir = direction > 0 ? 1.0f : -1.0f;
    angleTarget = direction > 0 ? angleLeft : angleRight;
    Switch(true);
}

void TrollWalkerViewAnimationWiggle::Stop() {
    if (!isMove) return;
    isStopAfterTarget = true;
    angleTarget = angleNorm;
}

void TrollWalkerViewAnimationWiggle::FullStop() {
    Switch(false);
    Reset();
}

void TrollWalkerViewAnimationWiggle::Update(float dt) {
    if (!isMove || !_transform) return;
    zRot += speed * dt * dir;
    _transform->SetLocalEulerAngles({0, 0, zRot});
    // The test depends on the direction because a step rarely hits the limit exactly: at 200
    // degrees a second and 0.002 s, `zRot` goes 0.4, 0.8, 1.2 and turns back past 1.
    const bool reached = dir < 0 ? zRot <= angleTarget : zRot >= angleTarget;
    if (!reached) return;
    if (isStopAfterTarget) {
        FullStop();
        return;
    }
    dir = -dir;
    angleTarget = dir > 0 ? angleLeft : angleRight;
}
