/*
 * Gives the shake a five-point path ending at zero and starts it.
 */
#include "frame/ui/CameraController.h"

void CameraController::Initialize() {
    if (shake) shake->Setup({{0.3f, 0.3f}, {-0.1f, -0.2f}, {0.3f, -0.2f}, {0.1f, -0.2f}, {0, 0}});
}

void CameraController::Shake() {
    if (shake) shake->DoShake();
}
