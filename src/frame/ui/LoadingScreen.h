#pragma once
// The game scene's loading screen: it runs the start-up loader and then opens the main menu.
#include "engine/handle.h"
#include "frame/ui/DialogScreen.h"

class StartLoader;

class LoadingScreen : public DialogScreen {
public:
    void Open(DialogScreen* from) override;
    void Close() override;
    // The first frame of the screen starts the loader.
    void Update(float dt) override;
    void NotificateAboutDataLoaded() { OpenMainMenu(); }
    void OpenMainMenu();

    StartLoader* startLoader = nullptr;
    eng::Handle<eng::GameObject> bg;

private:
    bool started_ = false;
};
