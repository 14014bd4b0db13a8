#pragma once
// A number drawn in the world with the pop-up digits, coloured by the stat rule of the Vorlins'
// and the buildings' stat labels (a value of 0 or less in the passive colour). The figures'
// badges use it: a world object cannot hold an interface label.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"

class BuildingParameterView;
class SmoothlyShowControl;

class EnemyBadgeNumber : public eng::Component {
public:
    // The stat rule on the same object.
    BuildingParameterView* parameter = nullptr;
    float digitHeight = 0.2f;
    int order = 45;

    // As the stat label's plain number.
    void Setup(int value, bool isBonus, bool isEffect, int timeLostEffect);
    const std::string& Text() const { return text_; }
    eng::Color CurrentColor() const { return color_; }

private:
    std::vector<eng::Handle<eng::SpriteRenderer>> digits_;
    std::string text_;
    eng::Color color_ = eng::Color::White();
};

// A fade collects its sprites once: digits drawn since join it at its present opacity.
void RejoinFade(SmoothlyShowControl* fade);
