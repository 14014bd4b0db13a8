#pragma once
// The rocking of a walking figure: between +1 and -1 degrees about the depth axis at 200 degrees
// a second; a stop swings it on to its normal angle before it rests. Also rocks the trader's and
// the witch's figures.
#include "units/screens/IWalkerViewAnimation.h"

class TrollWalkerViewAnimationWiggle : public IWalkerViewAnimation {
public:
    // The object it rocks (set by the scene; the animation's own object when unset).
    eng::GameObject* transformObject = nullptr;
    float angleLeft = 1;
    float angleNorm = 0;
    float angleRight = -1;
    // Degrees per second.
    float speed = 200;
    float zRot = 0;
    float dir = 1;
    float angleTarget = 1;
    bool isStopAfterTarget = false;

    void Initialize() override;
    void Play() override { Play(1); }
    void Play(int direction);
    // Swings on to `angleNorm`, then rests.
    void Stop() override;
    void Update(float dt) override;

private:
    void Reset();
    void FullStop();
    eng::GameObject* _transform = nullptr;
};
