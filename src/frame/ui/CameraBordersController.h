#pragma once
// Keeps the map's camera inside a box centred on the origin: the range of the camera's centre for
// which the whole view stays within the box, so the view never leaves the map.
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class CameraBordersController : public eng::Component {
public:
    eng::Handle<eng::Camera> camera;
    eng::Handle<eng::GameObject> cameraTransform;
    // Only its width and height count (set on the scene, on this object).
    eng::Handle<eng::BoxCollider2D> borderCollider;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

    // Takes the camera's object and the box on this object, then the range.
    void Initialize();
    // The range for the current camera size and window shape. Along a side where the box is
    // narrower than the view the range is the box's centre, so the map stays in the middle.
    void SetupBorders();
    // `p` moved into the range, which is first brought up to the camera's size and shape now.
    eng::Vec3 Clamped(eng::Vec3 p);
    // Clamps the camera into the range.
    void CheckBorders();
};
