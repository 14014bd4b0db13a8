#pragma once
// The base of every full screen. One is open at a time; ScreenManager::OpenScreen switches them.
#include "engine/math.h"
#include "engine/object.h"

class DialogScreen : public eng::Component {
public:
    virtual void Open(DialogScreen* from) {
        dialogFrom = from;
        gameObject()->SetActive(true);
    }
    virtual void Close() { gameObject()->SetActive(false); }
    virtual void Initialize() {}
    virtual void UpdateView() {}
    // The device's back key while this screen is open.
    virtual void ProcessBackButton() {}

    // The screen this one was opened from.
    DialogScreen* dialogFrom = nullptr;
    // The camera view this screen had when it was last closed.
    eng::Vec3 cameraPosition{0, 0, -10};
    float cameraSize = 3.63f;
};
