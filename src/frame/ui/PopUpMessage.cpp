/*
 * Setup builds the digits and picture hidden, starts the Appear routine that waits out the delay,
 * and takes the first step at once. From then on Update drives Step, which raises and fades the
 * object and destroys it at the end. Both run on their own clocks, so a delayed value appears
 * already partly faded: after 2 s at the default speeds its opacity is 0.6 and 3 s remain.
 */
#include "frame/ui/PopUpMessage.h"

#include <cstdlib>

#include "engine/engine.h"

void PopUpMessage::Setup(const sPopUpMessage& row, eng::GameObject* parent, float wait) {
    Hide();
    delay = wait;
    SetupText(row.value);
    SetupSprite(row.sprite);
    StartRoutine("Appear", Appear(eng::Handle<eng::GameObject>(parent)));
    Step(eng::Engine::Current().deltaTime());
}

void PopUpMessage::SetupText(int number) {
    colorCur = number < 0 ? colorBad : colorGood;
    // Widened before abs, because the lowest int has no positive counterpart in int.
    text_ = std::to_string(std::abs(static_cast<long long>(number)));
    for (auto& d : digits_)
        if (d) eng::Destroy(d->gameObject());
    digits_.clear();
    if (!value) return;
    // Centres the row on the value object: three digits start at -0.16 * 2 / 2 = -0.16 and stand
    // at -0.16, 0 and 0.16.
    float left = -kDigitStep * static_cast<float>(text_.size() - 1) / 2;
    for (size_t i = 0; i < text_.size(); ++i) {
        eng::GameObject* o = value->CreateChild(std::string("Digit") + text_[i]);
        o->SetLocalPosition({left + kDigitStep * static_cast<float>(i), 0, 0});
        auto* sprite = o->AddComponent<eng::SpriteRenderer>(std::string("Effects/PopUp/Digit") + text_[i],
                                                             eng::Vec2{kDigitHeight * 0.7f, kDigitHeight});
        sprite->SetColor(colorCur);
        sprite->SetOrder(41);
        digits_.emplace_back(sprite);
    }
}

void PopUpMessage::SetupSprite(const std::string& sprite) {
    if (image) image->SetPicture(sprite);
}

void PopUpMessage::Hide() {
    if (value) value->SetActive(false);
    if (image) image->gameObject()->SetActive(false);
}

void PopUpMessage::SwitchOff() { eng::Destroy(gameObject()); }

bool PopUpMessage::IsShown() const { return value && value->activeSelf(); }

eng::Routine PopUpMessage::Appear(eng::Handle<eng::GameObject> parent) {
    co_await eng::Wait(delay);
    if (!parent) {
        // The figure went while the value waited: it is never shown.
        SwitchOff();
        co_return;
    }
    if (value) value->SetActive(true);
    if (image) image->gameObject()->SetActive(true);
    // Being the figure's child for a moment places the value at the figure; letting go then leaves
    // it there. The height gained during the wait is overwritten, but distance and opacity keep
    // their progress.
    gameObject()->SetParent(parent.get(), false);
    gameObject()->SetLocalPosition({0, 0, -10});
    gameObject()->SetParent(nullptr, true);
}

void PopUpMessage::Update(float dt) { Step(dt); }

void PopUpMessage::Step(float dt) {
    if (done_) return;
    distance += speed * dt;
    if (distance >= maxDistance) {
        done_ = true;
        // Also ends an Appear still waiting, so a delay longer than the whole rise never shows the
        // value.
        StopAllRoutines();
        SwitchOff();
        return;
    }
    eng::Vec3 p = gameObject()->localPosition();
    gameObject()->SetLocalPosition({p.x, p.y + speed * dt, p.z});
    colorCur.a -= speedColor * dt;
    for (auto& d : digits_)
        if (d) d->SetColor(colorCur);
    // White leaves the picture's own colours alone; only the opacity follows the digits.
    if (image) image->SetColor(eng::Color{1, 1, 1, colorCur.a});
}
