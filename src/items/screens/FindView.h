#pragma once
// The picture of a find: a sprite in the world, an interface image in a window or the HUD (each
// draws only where it belongs).
#include <string>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"

class Find;

class FindView : public eng::Component {
public:
    void Initialize(Find* owner) { find = owner; }
    // Whether the find menu is open on this find.
    bool IsOpenedMenu() const;
    void SetPicture(const std::string& picture);

    // The sprite that draws the find, set on the template.
    eng::SpriteRenderer* mainSprite = nullptr;
    eng::Image* image = nullptr;
    Find* find = nullptr;
};
