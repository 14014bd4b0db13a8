#pragma once
// Keeps the map's camera inside a box centred on the origin: the range of the camera's centre for
// which the part of the view the HUD leaves clear stays within the box, so what the player sees
// of the map never leaves it. What lies under the HUD may reach past the box.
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
    // The part of the view no HUD part covers, in shares of the view (x from the left, y from the
    // bottom); the whole view at first.
    eng::Rect clearView{0, 0, 1, 1};

    // Takes the camera's object and the box on this object, then the range.
    void Initialize();
    // The range for the current camera size and window shape. Along a side where the box is
    // narrower than the clear part the range is its middle, so the map stays in the clear part's
    // middle.
    void SetupBorders();
    // `p` moved into the range, which is first brought up to the camera's size and shape now.
    eng::Vec3 Clamped(eng::Vec3 p);
    // Clamps the camera into the range.
    void CheckBorders();
    // From the camera's centre to the clear part's centre, in world units, for the camera's size
    // and the window's shape now: a point is in the clear part's middle when the camera stands
    // this far short of it.
    eng::Vec3 ClearCentreOffset() const;
};
