/*
 * Runs three independent animations on one card, each with its own flag. StartMove sets the speeds
 * and raises the flags, Update steps whichever parts still run, and each part lowers its flag on
 * arrival. The last one to finish lets CheckFinishOfCardShow notify the card.
 */
#include "frame/ui/TurnToCenter.h"

#include "engine/guard.h"

namespace {
constexpr float kArrived = 0.01f;
// Below this distance the move would crawl; it jumps instead.
constexpr float kShortDistance = 1;
constexpr float kJumpSpeed = 100;
constexpr float kTurnSpeed = 180;
// Read above this, the angle has wrapped below zero.
constexpr float kWrappedAngle = 300;
}  // namespace

void TurnToCenter::Initialize(ITurnToCenterCard& card) {
    card_ = &card;
    auto* tracked = dynamic_cast<eng::Tracked*>(&card);
    // Tells a card that was never tracked, whose plain pointer is used as it is, from a tracked
    // one that has been destroyed; the handle is empty in both cases.
    cardTracked_ = tracked != nullptr;
    cardAlive_ = tracked;
}

ITurnToCenterCard* TurnToCenter::Card() const {
    if (cardTracked_ && !cardAlive_) return nullptr;
    return card_;
}

// Does not clear isTurnTarget1Reached, so a repeated show needs Reset first; otherwise the turn
// would skip its first half and ShowDescription.
void TurnToCenter::StartMove() {
    eng::Vec3 pos = gameObject()->localPosition();
    // Measured without depth. A distance of 5 gives speed 5, while 0.5 gives the jump speed of
    // 100.
    float distance = (pos.xy() - center.xy()).Length();
    // About one second for the move, whatever the distance.
    speedMove = distance < kShortDistance ? kJumpSpeed : distance;
    speedScale = 1;
    speedTurn = kTurnSpeed;
    isMoving = true;
    isTurning = true;
    isScaling = true;
}

void TurnToCenter::Reset() {
    isTurnTarget1Reached = false;
    isMoving = false;
    isTurning = false;
    isScaling = false;
}

void TurnToCenter::CheckFinishOfCardShow() {
    if (isMoving || isTurning || isScaling) return;
    if (ITurnToCenterCard* card = Card())
        eng::GuardLazy([&] { return "end of card show of " + gameObject()->Path(); }, [&] { card->OnFinishShow(); });
}

void TurnToCenter::Update(float dt) {
    // Each part checks for the end only after it stepped, so the end is reported once.
    if (isMoving) {
        StepMove(dt);
        CheckFinishOfCardShow();
    }
    if (isTurning) {
        StepTurn(dt);
        CheckFinishOfCardShow();
    }
    if (isScaling) {
        StepScale(dt);
        CheckFinishOfCardShow();
    }
}

void TurnToCenter::StepMove(float dt) {
    eng::Vec3 pos = eng::MoveTowards(gameObject()->localPosition(), center, speedMove * dt);
    if ((pos - center).Length() < kArrived) {
        pos = center;
        isMoving = false;
    }
    gameObject()->SetLocalPosition(pos);
}

// Turns out past turnTarget1 and then back to turnTarget2. At 180 degrees per second, 0 to 90 and
// back takes about half a second each way.
void TurnToCenter::StepTurn(float dt) {
    eng::Vec3 angles = gameObject()->localEulerAngles();
    if (!isTurnTarget1Reached) {
        angles.y += speedTurn * dt;
        gameObject()->SetLocalEulerAngles(angles);
        if (angles.y > turnTarget1.y) {
            isTurnTarget1Reached = true;
            if (ITurnToCenterCard* card = Card())
                eng::GuardLazy([&] { return "card turn of " + gameObject()->Path(); }, [&] { card->ShowDescription(); });
        }
        // The way back starts with the next frame.
        return;
    }
    angles.y -= speedTurn * dt;
    // Going below 0 ends the turn in either form: 1 minus a step of 3 gives -2, and an angle read
    // back as 359 gives 356, above the wrap limit.
    if (angles.y < turnTarget2.y || angles.y > kWrappedAngle) {
        angles = turnTarget2;
        isTurning = false;
    }
    gameObject()->SetLocalEulerAngles(angles);
}

void TurnToCenter::StepScale(float dt) {
    eng::Vec3 scale = eng::MoveTowards(gameObject()->localScale(), targetScale, speedScale * dt);
    if ((scale - targetScale).Length() < kArrived) {
        scale = targetScale;
        isScaling = false;
    }
    gameObject()->SetLocalScale(scale);
}
