#pragma once
// One floating value over a figure: the number (no sign; red for a loss, blue otherwise) beside
// a picture. It rises and fades from the moment it is made, shows after its delay, is placed at
// the figure then and left behind (it does not follow the figure), and goes when it has risen
// its distance: 5 s in all with the defaults, the delay included.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/sprite.h"

struct sPopUpMessage {
    std::string sprite;
    int value = 0;
};

class PopUpMessage : public eng::Component {
public:
    // The digits are laid out under this object.
    eng::Handle<eng::GameObject> value;
    eng::Handle<eng::SpriteRenderer> image;

    float speedColor = 0.2f;
    float speed = 0.2f;
    float maxDistance = 1;
    float distance = 0;
    eng::Color colorGood{0.1f, 0.5f, 1, 1};
    eng::Color colorBad{1, 0, 0, 1};
    eng::Color colorCur{1, 0, 0, 1};
    float delay = 0;

    void Setup(const sPopUpMessage& row, eng::GameObject* parent, float delay);
    // Red for a negative value, else blue; the digits of its absolute value.
    void SetupText(int number);
    void SetupSprite(const std::string& sprite);
    // The number and the picture hidden.
    void Hide();
    void SwitchOff();
    // Whether the number and picture are on display.
    bool IsShown() const;
    // The digits on display, as text.
    const std::string& Text() const { return text_; }
    void Update(float dt) override;

    // World units between the digits' centres, and a digit's height.
    static constexpr float kDigitStep = 0.16f;
    static constexpr float kDigitHeight = 0.26f;

private:
    eng::Routine Appear(eng::Handle<eng::GameObject> parent);
    void Step(float dt);
    std::vector<eng::Handle<eng::SpriteRenderer>> digits_;
    std::string text_;
    bool done_ = false;
};
