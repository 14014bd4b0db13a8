#pragma once
// The map screen's camera hub: the drag and tap surface, the glide, the border box, the zoom and
// the tap delivery, reached through one object.
#include <functional>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class CameraBordersController;
class CameraMoveController;
class OneTouchController;
class PinchTouchController;
class TouchController;

class SwipeController : public eng::Component {
public:
    eng::Handle<TouchController> touchController;
    eng::Handle<CameraMoveController> cameraMoveController;
    eng::Handle<CameraBordersController> cameraBordersController;
    eng::Handle<PinchTouchController> pinchTouchController;
    eng::Handle<OneTouchController> oneTouchController;

    // The glide, the borders and the zoom, then Reset. The map screen's set-up calls it.
    void Initialize();
    // Drops the press being followed and stops the glide (its callback runs).
    void Reset();
    // Glides to the object's local position or to a point. `AfterCenter` runs exactly once: on
    // arrival, or when this glide is refused, replaced or reset.
    void CenterMap(eng::GameObject* go, std::function<void()> AfterCenter, bool dontStop = false);
    void CenterMap(eng::Vec3 target, std::function<void()> AfterCenter, bool dontStop);
    void TranslateCameraMove(eng::Vec3 delta);
    void CheckBorders();
    // The range for the camera's size and the window's shape now; on the shown map, the camera
    // clamped into it.
    void CalcBorders();
    void CheckOneTouch();
    // Whether a glide is under way.
    bool IsGliding() const;
};
