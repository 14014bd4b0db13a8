#pragma once
// The unit panel's scene: four cards down the left edge of the map screen and, beside them, each
// card's bag view with its exchange strip.
#include "engine/object.h"

class TrollPanel;

// Under the map screen's canvas object; the cards learn their Vorlins at `Initialize`.
TrollPanel* BuildTrollPanel(eng::GameObject* screen);
