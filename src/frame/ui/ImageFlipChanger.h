#pragma once
// A sprite turning about its vertical axis, swapping its picture while it is edge-on.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"

class ImageFlipChanger : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> image;
    // Degrees per second.
    float speed = 90;
    // At the first angle the picture is swapped and the angle jumps to the second (both edge-on,
    // so the new picture never shows mirrored); the flip ends at the third.
    float angleImageChange = 90;
    float angleAfterImageChange = 270;
    float angleFinish = 360;

    std::string newSprite;
    float angle = 0;
    float dir = 1;
    bool isMove = false;
    bool isImageChanged = false;

    void Play(std::string sprite);
    // Both end a flip with the image facing front.
    void Reset();
    void Stop();

    void Update(float dt) override;

private:
    void SetAngle(float y);
};
