#pragma once
// A window's text that steps aside for the message box: gone at once while a message is up over
// it, so the two texts never show through each other while the box fades in or out, and back
// gently once the box has closed.
#include "engine/object.h"

namespace eng {
class UiElement;
}

class HiddenUnderMessage : public eng::Component {
public:
    void Update(float dt) override;
    // Shown again as the message box stands now, not as it stood when the window closed.
    void OnEnable() override;

    eng::UiElement* element = nullptr;
    // Opacity regained per second once the box has gone.
    float returnSpeed = 4;

private:
    float alpha_ = 1;
};
