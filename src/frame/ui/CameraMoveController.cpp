/*
 * CenterMap fixes a target, a speed and a callback, and Update then steps the camera until it
 * arrives. The flags are cleared before a glide's callback runs, so the callback finds the
 * controller idle and can start another glide.
 */
#include "frame/ui/CameraMoveController.h"

namespace {
constexpr float kArrived = 0.01f;
}

void CameraMoveController::Initialize() {
    if (camera && !cameraTransform) cameraTransform = camera->gameObject();
}

void CameraMoveController::CenterMap(eng::GameObject* go, std::function<void()> afterCenter, bool stop) {
    if (!go) {
        if (afterCenter) afterCenter();
        return;
    }
    CenterMap(go->localPosition(), std::move(afterCenter), stop);
}

void CameraMoveController::CenterMap(eng::Vec3 target, std::function<void()> afterCenter, bool stop) {
    if (!cameraTransform || (isMove && dontStop)) {
        if (afterCenter) afterCenter();
        return;
    }
    // The old callback is taken out before the new one is stored and runs last, when the new glide
    // is fully set up, so it may itself call CenterMap or Reset.
    std::function<void()> replaced = std::move(AfterCenter);
    eng::Vec3 from = cameraTransform->localPosition();
    // The point goes to the middle of what the HUD leaves clear.
    const eng::Vec3 offset = borders ? borders->ClearCentreOffset() : eng::Vec3{};
    targetPosition = Allowed({target.x - offset.x, target.y - offset.y, from.z});
    float distance = (targetPosition - from).Length();
    // The distance is measured to the target after clamping. With the defaults, 5 units at camera
    // size 7 exceed 4, so the speed is 8 * (7 / 3.5) = 16.
    float base = distance > centerSpeedDistanceTreshold ? centerSpeedFast : centerSpeedSlow;
    float size = camera ? camera->size : cameraNormalSize;
    centerSpeed = base * (size / cameraNormalSize);
    AfterCenter = std::move(afterCenter);
    dontStop = stop;
    isMove = true;
    if (replaced) replaced();
}

void CameraMoveController::TranslateMove(eng::Vec3 delta) {
    if (cameraTransform) cameraTransform->SetLocalPosition(cameraTransform->localPosition() + delta);
}

void CameraMoveController::Reset() {
    bool wasMoving = isMove;
    dontStop = false;
    isMove = false;
    if (wasMoving) CheckActionAfterCenter();
}

void CameraMoveController::CheckActionAfterCenter() {
    // Moved to a local and cleared first, so a callback that calls CenterMap can store its own
    // successor without losing it here.
    std::function<void()> done = std::move(AfterCenter);
    AfterCenter = nullptr;
    if (done) done();
}

void CameraMoveController::Finish() {
    dontStop = false;
    isMove = false;
    CheckActionAfterCenter();
}

eng::Vec3 CameraMoveController::Allowed(eng::Vec3 p) { return borders ? borders->Clamped(p) : p; }

void CameraMoveController::Update(float dt) {
    if (!isMove) return;
    // With the camera's object gone the glide still finishes, so whoever waits on the callback
    // goes on.
    if (!cameraTransform) {
        Finish();
        return;
    }
    // A zoom during the glide changes the range.
    targetPosition = Allowed(targetPosition);
    eng::Vec3 pos = eng::MoveTowards(cameraTransform->localPosition(), targetPosition, centerSpeed * dt);
    cameraTransform->SetLocalPosition(pos);
    // A glide to where the camera already stands also ends here, on the next Update and not inside
    // CenterMap.
    if ((pos - targetPosition).Length() < kArrived) Finish();
}
