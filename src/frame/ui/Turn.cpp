/*
 * StartTurn stores the target, speed and callback, and Update then steps the object's angles until
 * they are within 0.01 of the target.
 */
#include "frame/ui/Turn.h"

#include "frame/ui/WidgetCallback.h"

void Turn::StartTurn(float y, float degreesPerSecond, std::function<void()> after) {
    After = std::move(after);
    speed = degreesPerSecond;
    toY = y;
    targetAngles = {0, toY, 0};
    isMove = true;
}

void Turn::Stop() {
    isMove = false;
    RunWidgetCallback(After, *this, "end of turn");
}

void Turn::Update(float dt) {
    if (!isMove) return;
    // The angles are moved as one vector, straight at the target.
    eng::Vec3 angles = eng::MoveTowards(gameObject()->localEulerAngles(), targetAngles, speed * dt);
    gameObject()->SetLocalEulerAngles(angles);
    if ((angles - targetAngles).Length() < 0.01f) {
        // Cleared before the callback, so a StartTurn made inside it is not cancelled on return.
        isMove = false;
        RunWidgetCallback(After, *this, "end of turn");
    }
}
