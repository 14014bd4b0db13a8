#pragma once
// Hands a tap on the map to the object under the pointer on the touch layer; with none there, to
// the frontmost map object behind the touch surface that takes taps itself, as a press straight
// on it would have.
#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/object.h"

class SwipeController;
class TouchProcessor;

class OneTouchController : public eng::Component {
public:
    eng::Handle<eng::Camera> camera;
    eng::Handle<SwipeController> swipeController;
    // The layer whose objects can be tapped (set on the scene).
    int touchLayer = 9;
    eng::Handle<eng::GameObject> hit;
    eng::Handle<TouchProcessor> touch;

    void ProcessOneTouch() { CastRay(); }
    // The collider of the touch layer at the pointer; its TouchProcessor, if it has one, runs.
    void CastRay();

private:
    void TapBehindSurface(eng::Vec2 screen, eng::Vec3 world);
};
