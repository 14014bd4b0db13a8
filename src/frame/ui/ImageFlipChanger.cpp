/*
 * Turns a sprite by a growing angle, swaps its picture once on the way, and returns it to face
 * front at the end.
 */
#include "frame/ui/ImageFlipChanger.h"

void ImageFlipChanger::Play(std::string sprite) {
    newSprite = std::move(sprite);
    angle = 0;
    dir = 1;
    isImageChanged = false;
    isMove = true;
}

void ImageFlipChanger::Reset() {
    isMove = false;
    SetAngle(0);
}

void ImageFlipChanger::Stop() { Reset(); }

void ImageFlipChanger::SetAngle(float y) {
    if (image) image->gameObject()->SetLocalEulerAngles({0, y, 0});
}

void ImageFlipChanger::Update(float dt) {
    if (!isMove) return;
    angle += speed * dt * dir;
    SetAngle(angle);
    // With the defaults, the swap comes after 1 second at 90 degrees, and the remaining 270 to 360
    // takes another second.
    if (!isImageChanged && angle >= angleImageChange) {
        // The jump shows from the next frame on.
        angle = angleAfterImageChange;
        isImageChanged = true;
        if (image) image->SetPicture(newSprite);
    }
    if (angle >= angleFinish) Reset();
}
