#pragma once
// A card's picture and two labels, drawn narrower as the card turns about its vertical axis, so
// a turn reads as a flip on screen.
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/math.h"
#include "engine/ui.h"

class CardFace : public eng::Component {
public:
    eng::Handle<eng::Image> image;
    eng::Handle<eng::Label> name;
    eng::Handle<eng::Label> description;
    // The object whose turn is drawn; the face's own parent when empty.
    eng::Handle<eng::GameObject> turning;

    void Clear(const std::string& picture);
    void Fill(const std::string& picture, const std::string& header, const std::string& text);
    void Update(float dt) override;
};

// A face filling a card of that size: the picture over it all, the header below the picture's
// middle and the text under the header.
CardFace* MakeCardFace(eng::GameObject* card, eng::Vec2 size);
