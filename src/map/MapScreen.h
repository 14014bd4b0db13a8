#pragma once
// The map screen. Until the map is built it is a plain screen; back returns to the village.
#include "frame/ui/DialogScreen.h"

class MapScreen : public DialogScreen {
public:
    // Builds the sector views of the current map.
    void GenerateMap() {}
    // The unit panel's turn and a redraw.
    void ProcessTurn() {}
    // The action buttons of the Vorlin now selected.
    void ShowActionsForCurrentTroll() {}
    void ProcessBackButton() override;
};
