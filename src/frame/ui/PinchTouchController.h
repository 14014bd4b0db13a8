#pragma once
// Two-finger zoom of the map's camera. The desktop wheel reaches the game as a two-finger pinch,
// so it zooms through this same path.
#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/object.h"

class CameraBordersController;

class PinchTouchController : public eng::Component {
public:
    eng::Handle<eng::Camera> camera;
    eng::Handle<CameraBordersController> cameraBordersController;

    float minCameraSize = 2;
    float maxCameraSize = 4;
    // Size units per pixel of change in the fingers' distance on a screen 1280 pixels wide.
    float swypeZoomSpeed = 0.003f;
    float wheelZoomSpeed = 0.009f;
    float screenBaseWidth = 1280;
    // screenBaseWidth over the camera's width in pixels, so a pinch across the same share of any
    // screen zooms by the same amount.
    float speedKScreenSize = 1;
    bool isPinch = false;

    void Initialize();
    // New size = size + diff x speed x speedKScreenSize, kept within the limits; the borders follow.
    void ScaleCamera(float deltaMagnitudeDiff, float speed);
    // The previous distance between the two touches minus the current one, in pixels.
    float GetDeltaMagnitudeDiff() const;
    // Exactly two touches in the player's turn zoom; anything else ends the pinch.
    void ProcessAndroidZoom();
    void Update(float dt) override;
};
