#pragma once
// The picture of a find.
#include "engine/object.h"
#include "engine/sprite.h"

class Find;

class FindView : public eng::Component {
public:
    void Initialize(Find* owner) { find = owner; }
    // Whether a find menu hangs on the find's object or below it.
    bool IsOpenedMenu() const;

    // The sprite that draws the find, set on the template.
    eng::SpriteRenderer* mainSprite = nullptr;
    Find* find = nullptr;
};
