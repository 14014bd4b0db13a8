/*
 * Fills a card's face and squeezes it at each update by the cosine of the turning object's angle.
 */
#include "map/screens/CardFace.h"

#include <cmath>

void CardFace::Clear(const std::string& picture) { Fill(picture, {}, {}); }

void CardFace::Fill(const std::string& picture, const std::string& header, const std::string& text) {
    if (image) image->SetPicture(picture);
    if (name) name->SetText(header);
    if (description) description->SetText(text);
}

void CardFace::Update(float) {
    eng::GameObject* o = turning ? turning.get() : gameObject()->parent();
    if (!o) return;
    // The cosine wants radians. At 60 degrees the face is 0.5 wide; at 180 it is full width again
    // and not mirrored, because the sign is dropped.
    constexpr float kDegrees = 3.14159265f / 180;
    // Never quite zero wide, so the edge still shows.
    const float width = std::max(0.02f, std::abs(std::cos(o->localEulerAngles().y * kDegrees)));
    gameObject()->SetLocalScale({width, 1, 1});
}
