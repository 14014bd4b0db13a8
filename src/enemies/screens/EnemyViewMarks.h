#pragma once
// The tappable parts of enemy and den figures: the frozen mark, the evil wizard's wish bubble
// and the figures themselves. Taps come only in the player's turn with the HUD active; a figure
// on a sector under fog answers nothing.
#include <string>

#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/sprite.h"

class Den;
class Enemy;

class EnemyViewFrozen : public eng::Component, public eng::PointerHandler {
public:
    void OnClick();
    void OnTap(const eng::PointerEvent&) override;
};

class EnemyViewWish : public eng::Component, public eng::PointerHandler {
public:
    eng::SpriteRenderer* findImage = nullptr;

    // On with the wished find's picture while there is a wish, else off.
    void UpdateView();
    // The weather, the wished find and the days left; nothing for an unknown weather.
    void OnClick();
    void OnTap(const eng::PointerEvent&) override;
    // The box's texts for the weather as it stands; false when the weather has no texts.
    static bool Texts(std::string& header, std::string& text);
};

class EnemyViewTouchController : public eng::Component, public eng::PointerHandler {
public:
    Enemy* enemy = nullptr;
    // The enemy kind's name and description.
    void ProcessTouch();
    void OnTap(const eng::PointerEvent&) override;
};

class DenViewTouchController : public eng::Component, public eng::PointerHandler {
public:
    Den* den = nullptr;
    // The den kind's name and description.
    void ProcessOnPress();
    void OnTap(const eng::PointerEvent&) override;
};

namespace EnemyTaps {
// A tap reaches a figure only in the player's turn with the HUD taking input.
bool IsTapAccepted();
}  // namespace EnemyTaps
