#pragma once
// The map events and their marker. Until they are built it keeps only the window flag.
#include "frame/base/IManager.h"

class MapEventsManager : public ManagerInstance<MapEventsManager> {
public:
    void Initialize() override {
        BecomeInstance();
        isDialog = false;
        isloaded = true;
    }
    // The marker's turn, in the world's turn; does nothing until the map events exist.
    void ProcessTurn() {}
    // The two-card window is open.
    bool isDialog = false;
};
