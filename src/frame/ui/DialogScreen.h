#pragma once
// The base of every full screen. One is open at a time; ScreenManager::OpenScreen switches them.
// Each screen remembers the camera view it had when it was left, and says which HUD parts it shows.
#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class DialogScreen : public eng::Component {
public:
    // Activates the screen, remembers where it was opened from, then redraws it.
    virtual void Open(DialogScreen* from);
    virtual void Close();
    virtual void Initialize() {}
    virtual void UpdateView() {}
    // The device's back key while this screen is open.
    virtual void ProcessBackButton() {}

    void FixCameraSize();
    void RestoreCameraSize();
    void FixCameraPosition();
    void RestoreCameraPosition();
    // Shows the current level's scene dialog when the level asks for it to open by itself.
    void CheckAutoDialogue();

    // The open screen looks at the back key once a frame. A screen that has its own Update calls
    // this one too.
    void Update(float dt) override;

    // The scene camera whose view this screen remembers (set on the scene).
    eng::Handle<eng::Camera> camera;

    // Which HUD parts this screen shows (values set on the scene; no code changes them).
    bool isAvClock = false;
    bool isAvInvCells = false;
    bool isAvMenuButton = false;
    bool isAvVillageButton = false;
    bool isAvMapButton = false;
    bool isAvBookButton = false;
    bool isAvSceneDialogButton = false;
    bool isAvCounter = false;
    bool isAvCenterButton = false;
    bool isAvWeather = false;
    bool isAvMagicShopButton = false;

    // The camera view this screen had when it was last left.
    eng::Vec3 cameraPosition{0, 0, -10};
    float cameraSize = 3.63f;
    // The screen this one was last opened from; empty until the first opening.
    DialogScreen* dialogFrom = nullptr;
};
