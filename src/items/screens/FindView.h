#pragma once
// The picture of a find: a sprite in the world, an interface image in a window or the HUD (each
// draws only where it belongs).
#include <string>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "items/IFindView.h"

class Find;

class FindView : public IFindView {
public:
    void Initialize(Find* owner) override { find = owner; }
    // Whether the find menu is open on this find.
    bool IsOpenedMenu() const override;
    void SetPicture(const std::string& picture) override;
    // The one menu must not go down with its find.
    void CloseMenu() override;

    // The sprite that draws the find, set on the template.
    eng::SpriteRenderer* mainSprite = nullptr;
    eng::Image* image = nullptr;
    Find* find = nullptr;
};
