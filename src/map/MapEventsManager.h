#pragma once
// The map events and their marker.
#include "frame/base/IManager.h"

class MapEventsManager : public ManagerInstance<MapEventsManager> {
public:
    void Initialize() override {
        BecomeInstance();
        isDialog = false;
        isloaded = true;
    }
    // The marker's turn, in the world's turn: the map-event marker may be placed.
    void ProcessTurn() {}
    // The two-card window is open.
    bool isDialog = false;
};
