/*
 * Follows one press from pointer down to pointer up. The press starts a drag, Update pans the
 * camera each frame while the drag is allowed, and the release either ends the drag or delivers a
 * tap through the hub.
 */
#include "frame/ui/TouchController.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "frame/base/ITurnFlow.h"
#include "frame/ui/PinchTouchController.h"
#include "frame/ui/SwipeController.h"

namespace {
const eng::Input& In() { return eng::Engine::Current().input(); }
}  // namespace

eng::Vec3 TouchController::PointerWorld() const {
    if (!camera) return {};
    return camera->ScreenToWorld(In().PointerPosition());
}

void TouchController::Reset() {
    isDragged = false;
    isMove = false;
}

bool TouchController::IsAvDrag() const {
    bool pinch = swipeController && swipeController->pinchTouchController && swipeController->pinchTouchController->isPinch;
    return In().TouchCount() <= 1 && isMove && !pinch;
}

void TouchController::StartDrag() {
    if (!TurnFlow::IsPlayerTurn()) return;
    // Must come before isMove is set, because the hub's Reset also clears this component's flags.
    if (swipeController) swipeController->Reset();
    isMove = true;
    touchStart = touchStartFirst = PointerWorld();
}

void TouchController::ProcessDrag() {
    touchCurrent = PointerWorld();
    // With dragSpeed -1, a pointer going from x 2 to x 2.5 moves the camera by -0.5.
    dragDelta = (touchCurrent - touchStart) * dragSpeed;
    dragDelta.z = 0;
    if (swipeController) swipeController->TranslateCameraMove(dragDelta);
    // Read again because the camera has just moved and the same screen point now lies elsewhere in
    // the world.
    touchStart = PointerWorld();
    if (swipeController) swipeController->CheckBorders();
    eng::Vec3 moved = touchCurrent - touchStartFirst;
    moved.z = 0;
    if (moved.Length() >= dragMin) isDragged = true;
}

void TouchController::ProcessNoDrag() {
    if (swipeController) swipeController->CheckOneTouch();
}

void TouchController::OnPointerDown(const eng::PointerEvent&) {
    pressHeld_ = true;
    sawPinch_ = In().TouchCount() > 1;
    if (!isMove) StartDrag();
}

void TouchController::Update(float) {
    if (!pressHeld_) return;
    // Remembered for the whole press: the Reset below clears isDragged, and this flag still bars
    // the tap.
    if (In().TouchCount() > 1) sawPinch_ = true;
    if (IsAvDrag()) {
        ProcessDrag();
    } else if (isMove) {
        Reset();
    }
}

void TouchController::OnPointerUp(const eng::PointerEvent&) {
    pressHeld_ = false;
    // A two-finger gesture never ends in a tap.
    if (!isDragged && !sawPinch_) ProcessNoDrag();
    sawPinch_ = false;
    // Comes after the tap check, which needs isDragged before Reset clears it.
    if (isMove) Reset();
}
