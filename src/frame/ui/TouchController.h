#pragma once
// The map's touch surface: a one-finger drag pans the camera (the map follows the finger), and a
// press released without dragging is a tap, handed to the object under the pointer. A press that
// saw a second finger (or the wheel's pinch) ends with no tap.
#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/pointer.h"

class SwipeController;

class TouchController : public eng::Component, public eng::PointerHandler {
public:
    eng::Handle<SwipeController> swipeController;
    eng::Handle<eng::Camera> camera;

    bool isMove = false;
    bool isDragged = false;
    // -1: the map follows the finger.
    float dragSpeed = -1;
    // World units from the press's first point that make it a drag.
    float dragMin = 0.1f;
    eng::Vec3 touchStartFirst{};
    eng::Vec3 touchStart{};
    eng::Vec3 touchCurrent{};
    eng::Vec3 dragDelta{};

    void Reset();
    // At most one touch, a press followed and no pinch.
    bool IsAvDrag() const;
    // Only in the player's turn: stops a glide and starts following the press.
    void StartDrag();
    void ProcessDrag();
    void ProcessNoDrag();

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void Update(float dt) override;

private:
    eng::Vec3 PointerWorld() const;
    bool pressHeld_ = false;
    bool sawPinch_ = false;
};
