#pragma once
// Pointer, touches and keys, delivered to the frontmost collider or interface element.
#include <SDL.h>

#include "engine/math.h"

namespace eng {

class Scene;

class Input {
public:
    Input();
    // Desktop: an SDL event for the input (mouse, touch, wheel, keys).
    void HandleSdlEvent(const SDL_Event& event);
    // Delivers this frame's queued input to the scene.
    void ProcessFrame(Scene& scene);
};

}  // namespace eng
