/*
 * DoShake records the start and the first target, and Update then moves towards one target after
 * another. Setup must supply the path first, as an empty one makes DoShake start nothing.
 */
#include "frame/ui/Shake.h"

namespace {
// Closer to the target than this counts as reached.
constexpr float kArrived = 0.01f;
}

void Shake::Setup(std::vector<fPoint> offsets) { path = std::move(offsets); }

void Shake::DoShake() {
    // A shake under way is cut short: its displaced position becomes the new start.
    startPosition = gameObject()->localPosition();
    targetNumber = 0;
    isMove = !path.empty();
    if (isMove) target = Offset(0);
}

void Shake::Update(float dt) {
    if (!isMove) return;
    eng::Vec3 pos = eng::MoveTowards(gameObject()->localPosition(), target, speed * dt);
    gameObject()->SetLocalPosition(pos);
    if ((pos - target).Length() >= kArrived) return;
    // At most one point is reached per update; movement left over is not carried to the next.
    if (++targetNumber < path.size()) {
        target = Offset(targetNumber);
        return;
    }
    isMove = false;
    gameObject()->SetLocalPosition(startPosition);
}
