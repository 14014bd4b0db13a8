#include "frame/ui/CameraBordersController.h"

namespace {

float Clamp(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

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

void CameraBordersController::CheckBorders() {
    if (!cameraTransform) return;
    eng::Vec3 p = cameraTransform->localPosition();
    cameraTransform->SetLocalPosition({Clamp(p.x, xMin, xMax), Clamp(p.y, yMin, yMax), p.z});
}
