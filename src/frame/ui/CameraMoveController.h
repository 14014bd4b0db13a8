#pragma once
// Glides the map's camera to a point at a speed chosen when the glide starts. Every callback
// handed to CenterMap runs exactly once: on arrival, or at once when its glide is replaced,
// refused or reset, so a step waiting for the camera always goes on. A point near the map's edge
// is reached as near as the borders let the view go, so the glide never shows what lies past it.
#include <functional>

#include "frame/ui/CameraBordersController.h"

#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class CameraMoveController : public eng::Component {
public:
    eng::Handle<eng::Camera> camera;
    eng::Handle<eng::GameObject> cameraTransform;
    // The range the glide's target is held in; none, and the glide goes anywhere.
    eng::Handle<CameraBordersController> borders;

    float centerSpeedSlow = 4;
    float centerSpeedFast = 8;
    float centerSpeedDistanceTreshold = 4;
    float cameraNormalSize = 3.5f;
    // World units per second of the glide under way.
    float centerSpeed = 4;
    eng::Vec3 targetPosition{};
    std::function<void()> AfterCenter;
    bool dontStop = false;
    bool isMove = false;

    // Takes the camera's object.
    void Initialize();
    void CenterMap(eng::GameObject* go, std::function<void()> afterCenter, bool dontStop);
    // A glide that brings `target`'s x and y to the middle of the view the HUD leaves clear, or
    // as near it as the borders allow, the camera keeping its depth. A glide started with `dontStop` refuses the call (its callback runs at once);
    // any other is replaced.
    void CenterMap(eng::Vec3 target, std::function<void()> afterCenter, bool dontStop);
    void TranslateMove(eng::Vec3 delta);
    // Stops the glide where it is; its callback runs now.
    void Reset();
    // Runs and forgets the stored callback.
    void CheckActionAfterCenter();
    void Update(float dt) override;

private:
    // `p` held in the borders, when there are any.
    eng::Vec3 Allowed(eng::Vec3 p);
    // Ends the glide and runs its callback last, so the callback may start the next glide.
    void Finish();
};
