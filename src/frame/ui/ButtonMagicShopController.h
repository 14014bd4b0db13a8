#pragma once
// The magic-shelf button: shown where the screen asks for it; a tap opens the shelf.
#include "engine/object.h"

class ButtonMagicShopController : public eng::Component {
public:
    void Setup(bool isVis) { gameObject()->SetActive(isVis); }
};
