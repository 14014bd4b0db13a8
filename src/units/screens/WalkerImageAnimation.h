#pragma once
// A figure's picture played frame by frame (the enemies' move, death, win and range frames):
// the first step shows picture 1; a one-cycle play ends on its last picture, a longer one on
// picture 0. Its callback runs once at the end; at once for an empty list, and when its object
// is switched off mid-play, so nothing waiting on it waits for ever.
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/sprite.h"

class WalkerImageAnimation : public eng::Component {
public:
    eng::SpriteRenderer* image = nullptr;
    int cyclesMax = 0;
    int cycles = 0;
    std::vector<std::string> images;
    int curSprNum = 0;
    float timeBetweenFrames = 0.1f;
    std::function<void()> AfterAnimation;
    bool isMove = false;

    void Show(int cycles, float timeBetweenFrames, std::vector<std::string> images, std::function<void()> AfterAnimation);
    // Ends the play where it is, without the callback.
    void Stop();
    void OnDisable() override;

private:
    eng::Routine Frames();
    void Finish();
};
