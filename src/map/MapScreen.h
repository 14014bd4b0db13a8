#pragma once
// The map screen. Until the map is built it is a plain screen.
#include "frame/DialogScreen.h"

class MapScreen : public DialogScreen {
public:
    // Builds the sector views of the current map.
    void GenerateMap() {}
    // The unit panel's turn and a redraw.
    void ProcessTurn() {}
};
