#pragma once
// One stat of a Vorlin or an enemy as a number (or number "/" maximum), coloured by its state,
// with an optional effect picture and a count of the effect's turns left.
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

class BuildingParameterView : public eng::Component {
public:
    void Setup(int value, int valueMax, bool isBonus, bool isEffect, int timeLostEffect);
    void Setup(int value, bool isBonus, bool isEffect, int timeLostEffect);
    void UpdateTimeLostEffect(int time);
    // Bonus first, then effect, then passive for a value of 0 or less, then normal.
    eng::Color GetColor(int value, bool isBonus, bool isEffect) const;

    eng::Color colorNorm{0.133f, 0.278f, 0.007f, 1};
    eng::Color colorBonus{0.431f, 0.65f, 0.223f, 1};
    eng::Color colorEffect{0.431f, 0.65f, 0.223f, 1};
    eng::Color colorPassive{0.807f, 0.721f, 0.529f, 1};
    eng::Image* effectPicture = nullptr;
    eng::Label* text = nullptr;
    eng::Label* timeLostEffectView = nullptr;

private:
    void Draw(int value, bool isBonus, bool isEffect, int timeLostEffect);
};
