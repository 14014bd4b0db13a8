#pragma once
// What a component implements to receive the pointer. It receives presses on the frontmost
// collider or interface element of its own object.
#include "engine/math.h"

namespace eng {

struct PointerEvent {
    Vec2 screen;       // pixels
    Vec3 world;        // on the z = 0 plane of the main camera
    int pointerId = 0; // 0 is the mouse / first finger
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Every frame the pointer moves while it is held after a press on this object.
    virtual void OnPointerDrag(const PointerEvent&) {}
    // The release of a press that began on this object, wherever it ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Press and release on this same object (and no pinch in between).
    virtual void OnTap(const PointerEvent&) {}
};

}  // namespace eng
