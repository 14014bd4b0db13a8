#include "frame/ui/CameraBordersController.h"

#include <algorithm>

namespace {

// The range [lo, hi] of one side, or its middle when the box is narrower than the clear part.
float Clamp(float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); }

}  // namespace

void CameraBordersController::Initialize() {
    if (camera && !cameraTransform) cameraTransform = camera->gameObject();
    if (!borderCollider) borderCollider = gameObject()->GetComponent<eng::BoxCollider2D>();
    SetupBorders();
}

void CameraBordersController::SetupBorders() {
    if (!camera || !borderCollider) return;
    float h = 2 * camera->size;
    float w = h * camera->aspect();
    eng::Vec2 box = borderCollider->size;
    // The clear part's sides, from the camera's centre.
    const float left = (clearView.x - 0.5f) * w, right = (clearView.x + clearView.w - 0.5f) * w;
    const float bottom = (clearView.y - 0.5f) * h, top = (clearView.y + clearView.h - 0.5f) * h;
    xMin = -box.x / 2 - left;
    xMax = box.x / 2 - right;
    yMin = -box.y / 2 - bottom;
    yMax = box.y / 2 - top;
}

eng::Vec3 CameraBordersController::ClearCentreOffset() const {
    if (!camera) return {};
    const float h = 2 * camera->size, w = h * camera->aspect();
    return {(clearView.x + clearView.w / 2 - 0.5f) * w, (clearView.y + clearView.h / 2 - 0.5f) * h, 0};
}

eng::Vec3 CameraBordersController::Clamped(eng::Vec3 p) {
    SetupBorders();
    return {Clamp(p.x, xMin, xMax), Clamp(p.y, yMin, yMax), p.z};
}

void CameraBordersController::CheckBorders() {
    if (!cameraTransform) return;
    const eng::Vec3 p = cameraTransform->localPosition();
    const eng::Vec3 in = Clamped(p);
    // Set only when it moves: an unchanged camera leaves the frame undrawn.
    if (in.x != p.x || in.y != p.y) cameraTransform->SetLocalPosition(in);
}
