#include "frame/ui/CameraBordersController.h"

#include <algorithm>

namespace {

// The range [lo, hi] of one side, or its centre 0 when the box is narrower than the view.
float Clamp(float v, float lo, float hi) { return lo > hi ? 0.0f : std::clamp(v, lo, hi); }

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
    xMin = w / 2 - box.x / 2;
    xMax = box.x / 2 - w / 2;
    yMin = h / 2 - box.y / 2;
    yMax = box.y / 2 - h / 2;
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
