#pragma once
// The map events and their marker.
#include "frame/IManager.h"

class MapEventsManager : public ManagerInstance<MapEventsManager> {
public:
    void Initialize() override {
        BecomeInstance();
        isDialog = false;
        isloaded = true;
    }
    // The two-card window is open.
    bool isDialog = false;
};
