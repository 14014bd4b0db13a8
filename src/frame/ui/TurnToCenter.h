#pragma once
// A card's show: it moves to the centre, turns half over to its description side and back, and
// grows to its full size, all at once.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

// What the turning card is told.
class ITurnToCenterCard {
public:
    virtual ~ITurnToCenterCard() = default;
    // The card is edge-on: switch to the description side.
    virtual void ShowDescription() = 0;
    // Move, turn and scaling have all ended.
    virtual void OnFinishShow() = 0;
};

class TurnToCenter : public eng::Component {
public:
    eng::Vec3 center{0, 0, -10};
    eng::Vec3 targetScale{1, 1, 1};
    eng::Vec3 turnTarget1{0, 90, 0};
    eng::Vec3 turnTarget2{0, 0, 0};

    float speedMove = 0;
    float speedTurn = 0;
    float speedScale = 0;
    bool isTurnTarget1Reached = false;
    bool isMoving = false;
    bool isTurning = false;
    bool isScaling = false;

    void Initialize(ITurnToCenterCard& card);
    void StartMove();
    // Clears every flag.
    void Reset();
    // Tells the card the show is over when no part of it still runs.
    void CheckFinishOfCardShow();

    void Update(float dt) override;

private:
    ITurnToCenterCard* Card() const;
    void StepMove(float dt);
    void StepTurn(float dt);
    void StepScale(float dt);

    ITurnToCenterCard* card_ = nullptr;
    // Reads empty once the card is destroyed, when the card is a scene component.
    eng::Handle<eng::Tracked> cardAlive_;
    bool cardTracked_ = false;
};
