/*
 * Draws a number as a centred row of digit sprites. Setup takes the colour from the stat rule and
 * rebuilds the sprites only when the text changes. New sprites are unknown to a fade that has
 * already collected its own, so RejoinFade has to follow a Setup that may have drawn some.
 */
#include "enemies/screens/EnemyBadgeNumber.h"

#include <cstdlib>

#include "frame/ui/SmoothlyShowControl.h"
#include "village/screens/BuildingParameterView.h"

void EnemyBadgeNumber::Setup(int value, bool isBonus, bool isEffect, int timeLostEffect) {
    if (parameter) {
        parameter->Setup(value, isBonus, isEffect, timeLostEffect);
        color_ = parameter->GetColor(value, isBonus, isEffect);
    }
    // Widened first: the magnitude of the smallest int has no int.
    const std::string text = std::to_string(std::abs(static_cast<long long>(value)));
    const float step = digitHeight * 0.62f;
    if (text != text_) {
        text_ = text;
        for (auto& d : digits_)
            if (d) eng::Destroy(d->gameObject());
        digits_.clear();
        // Centres the row: at a height of 0.2 the step is 0.124, so "12" stands at -0.062 and
        // 0.062.
        const float left = -step * static_cast<float>(text_.size() - 1) / 2;
        for (size_t i = 0; i < text_.size(); ++i) {
            eng::GameObject* o = gameObject()->CreateChild(std::string("Digit") + text_[i]);
            o->SetLocalPosition({left + step * static_cast<float>(i), 0, -0.01f});
            auto* sprite = o->AddComponent<eng::SpriteRenderer>(std::string("Effects/PopUp/Digit") + text_[i],
                                                                 eng::Vec2{digitHeight * 0.7f, digitHeight});
            sprite->SetOrder(order);
            digits_.emplace_back(sprite);
        }
    }
    // Recolours old digits too, since -5 and 5 share one text but may differ in colour. Each keeps
    // its own alpha, so a running fade is not undone.
    for (auto& d : digits_)
        if (d) d->SetColor(color_.WithAlpha(d->color().a));
}

void RejoinFade(SmoothlyShowControl* fade) {
    if (!fade) return;
    fade->Initialize();
    fade->UpdateTransparency();
}
