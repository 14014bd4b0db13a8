#pragma once
// A cross-fade from one picture to another between two sprite renderers, one in front of the other.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"

class ImageChanger : public eng::Component {
public:
    // The renderer behind and the one in front.
    eng::Handle<eng::SpriteRenderer> oldSR;
    eng::Handle<eng::SpriteRenderer> newSR;
    // Opacity per second.
    float speed = 0.3f;

    bool isMove = false;
    float dir = 1;
    // Runs when a cross-fade ends; it stays stored until the next Play.
    std::function<void()> AfterChange;

    // Fades from the picture shown now to `newImage`.
    void Play(std::string newImage, std::function<void()> afterChange);
    // Shows `newImage` at once; a cross-fade under way is left running.
    void ChangeNow(std::string newImage);
    // Ends a cross-fade with the front picture opaque.
    void Reset();

    void Update(float dt) override;
};
