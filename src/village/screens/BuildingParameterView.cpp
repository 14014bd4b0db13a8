/*
 * Writes one stat as text and picks its colour, effect picture and remaining-turns label; both
 * Setup forms set the number and leave the rest to Draw.
 */
#include "village/screens/BuildingParameterView.h"

#include <string>

void BuildingParameterView::Setup(int value, int valueMax, bool isBonus, bool isEffect, int timeLostEffect) {
    if (text) text->SetText(std::to_string(value) + "/" + std::to_string(valueMax));
    Draw(value, isBonus, isEffect, timeLostEffect);
}

void BuildingParameterView::Setup(int value, bool isBonus, bool isEffect, int timeLostEffect) {
    if (text) text->SetText(std::to_string(value));
    Draw(value, isBonus, isEffect, timeLostEffect);
}

void BuildingParameterView::Draw(int value, bool isBonus, bool isEffect, int timeLostEffect) {
    if (text) text->SetColor(GetColor(value, isBonus, isEffect));
    // The picture follows the effect alone, so it shows even when a bonus decides the colour.
    if (effectPicture) effectPicture->gameObject()->SetActive(isEffect);
    UpdateTimeLostEffect(timeLostEffect);
}

void BuildingParameterView::UpdateTimeLostEffect(int time) {
    // A time of 0 or less clears the label, so a reused view doesn't keep an old count.
    if (timeLostEffectView) timeLostEffectView->SetText(time > 0 ? std::to_string(time) : std::string());
}

eng::Color BuildingParameterView::GetColor(int value, bool isBonus, bool isEffect) const {
    if (isBonus) return colorBonus;
    if (isEffect) return colorEffect;
    if (value <= 0) return colorPassive;
    return colorNorm;
}
