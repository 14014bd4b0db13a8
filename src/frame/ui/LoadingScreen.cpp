/*
 * Shows the loading screen and starts the StartLoader found on its own object, once, from the
 * first Update.
 */
#include "frame/ui/LoadingScreen.h"

#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "frame/flow/StartLoader.h"

void LoadingScreen::Open(DialogScreen* from) {
    gameObject()->SetActive(true);
    dialogFrom = from;
}

void LoadingScreen::Close() {
    gameObject()->SetActive(false);
    if (bg) eng::Destroy(bg.get());
}

void LoadingScreen::Update(float) {
    if (started_) return;
    // Set before the loader is looked up, so a screen without one doesn't search again each frame.
    started_ = true;
    startLoader = gameObject()->GetComponent<StartLoader>();
    if (!startLoader) return;
    startLoader->Initialize();
    startLoader->Load();
}

void LoadingScreen::OpenMainMenu() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->mainMenuScreen) sm->OpenScreen(sm->mainMenuScreen, this);
}
