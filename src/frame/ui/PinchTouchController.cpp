/*
 * On each update with exactly two touches in the player's turn, turns the change in the fingers'
 * distance into a new camera size. Initialize must run first to fit the zoom speed to the screen;
 * until then the factor is 1.
 */
#include "frame/ui/PinchTouchController.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "frame/base/ITurnFlow.h"
#include "frame/ui/CameraBordersController.h"

void PinchTouchController::Initialize() {
    float width = gameObject()->scene().screenSize().x;
    // A 2560-pixel width gives 1280 / 2560 = 0.5; a width of zero falls back to 1 instead of
    // dividing by it.
    speedKScreenSize = width > 0 ? screenBaseWidth / width : 1;
}

void PinchTouchController::ScaleCamera(float deltaMagnitudeDiff, float speed) {
    if (!camera) return;
    // With the default speed and a factor of 1, fingers closing from 300 to 200 pixels give 100 *
    // 0.003 = 0.3, so size 3 becomes 3.3.
    float size = camera->size + deltaMagnitudeDiff * speed * speedKScreenSize;
    if (size < minCameraSize) size = minCameraSize;
    if (size > maxCameraSize) size = maxCameraSize;
    camera->size = size;
    if (cameraBordersController) {
        // The borders are set up again for the new size before they are checked.
        cameraBordersController->SetupBorders();
        cameraBordersController->CheckBorders();
    }
}

float PinchTouchController::GetDeltaMagnitudeDiff() const {
    const eng::Input& input = eng::Engine::Current().input();
    eng::TouchPoint a = input.Touch(0), b = input.Touch(1);
    eng::Vec2 prevA = a.position - a.deltaPosition, prevB = b.position - b.deltaPosition;
    return (prevA - prevB).Length() - (a.position - b.position).Length();
}

void PinchTouchController::ProcessAndroidZoom() {
    const eng::Input& input = eng::Engine::Current().input();
    if (input.TouchCount() == 2 && TurnFlow::IsPlayerTurn()) {
        isPinch = true;
        ScaleCamera(GetDeltaMagnitudeDiff(), swypeZoomSpeed);
        return;
    }
    isPinch = false;
}

void PinchTouchController::Update(float) { ProcessAndroidZoom(); }
