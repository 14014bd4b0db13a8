#pragma once
// Keeps the dragged and zoomed camera inside a box centred on the origin: the range of the
// camera's centre for which the whole view stays within the box.
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/handle.h"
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
    // The range for the current camera size.
    void SetupBorders();
    // Clamps the camera into the range. The minimum is tested first, so a box narrower than the
    // view sends every x below xMin to xMin and every other x to xMax.
    void CheckBorders();
};
