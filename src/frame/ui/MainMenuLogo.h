#pragma once
// Places the game's logo for the display's shape: one place for wide displays (and very square
// ones), one for 16:10, one for 4:3.
#include "engine/handle.h"
#include "engine/object.h"

class MainMenuLogo : public eng::Component {
public:
    eng::Handle<eng::GameObject> logo;
    eng::Handle<eng::GameObject> place720;
    eng::Handle<eng::GameObject> place800;
    eng::Handle<eng::GameObject> place960;

    void SelectDimension();
    // The place for an aspect ratio (width over height).
    eng::GameObject* PlaceFor(float aspect) const;
};
