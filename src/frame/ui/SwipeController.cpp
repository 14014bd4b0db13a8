/*
 * Passes each camera request of the map to the component that carries it out, so callers need only
 * this hub. Each part is an optional handle tested before use; a missing one turns its request
 * into nothing, except that CenterMap still runs its callback. Initialize prepares the parts first
 * and ends with Reset, so the map starts with no press followed and no glide running.
 */
#include "frame/ui/SwipeController.h"

#include "frame/ui/CameraBordersController.h"
#include "frame/ui/CameraMoveController.h"
#include "frame/ui/OneTouchController.h"
#include "frame/ui/PinchTouchController.h"
#include "frame/ui/TouchController.h"

void SwipeController::Initialize() {
    if (cameraMoveController) cameraMoveController->Initialize();
    if (cameraBordersController) cameraBordersController->Initialize();
    if (pinchTouchController) pinchTouchController->Initialize();
    Reset();
}

void SwipeController::Reset() {
    if (touchController) touchController->Reset();
    if (cameraMoveController) cameraMoveController->Reset();
}

// With no glide component AfterCenter runs at once, so a caller that continues from it is not left
// waiting.
void SwipeController::CenterMap(eng::GameObject* go, std::function<void()> AfterCenter, bool dontStop) {
    if (!cameraMoveController) {
        if (AfterCenter) AfterCenter();
        return;
    }
    cameraMoveController->CenterMap(go, std::move(AfterCenter), dontStop);
}

void SwipeController::CenterMap(eng::Vec3 target, std::function<void()> AfterCenter, bool dontStop) {
    if (!cameraMoveController) {
        if (AfterCenter) AfterCenter();
        return;
    }
    cameraMoveController->CenterMap(target, std::move(AfterCenter), dontStop);
}

void SwipeController::TranslateCameraMove(eng::Vec3 delta) {
    if (cameraMoveController) cameraMoveController->TranslateMove(delta);
}

void SwipeController::CheckBorders() {
    if (cameraBordersController) cameraBordersController->CheckBorders();
}

void SwipeController::CalcBorders() {
    if (!cameraBordersController) return;
    // The range is computed before the clamp below, which would otherwise hold the camera to the
    // old one.
    cameraBordersController->SetupBorders();
    // While the map is shown the camera is its own: a position given back as the screen opened
    // comes into the range at once. Closed, the camera belongs to another screen.
    if (gameObject()->activeInHierarchy()) cameraBordersController->CheckBorders();
}

void SwipeController::CheckOneTouch() {
    if (oneTouchController) oneTouchController->ProcessOneTouch();
}

bool SwipeController::IsGliding() const { return cameraMoveController && cameraMoveController->isMove; }
