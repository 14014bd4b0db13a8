/*
 * Sets up the HUD and the screens, then tracks the one open screen and passes the back button to
 * it. Initialize must run after the screen pointers are set, because it skips null ones.
 */
#include "frame/ScreenManager.h"

#include "engine/input.h"
#include "engine/engine.h"
#include "frame/MainMenuScreen.h"
#include "items/CellsManager.h"
#include "map/MapScreen.h"

void ScreenManager::Initialize() {
    BecomeInstance();
    if (CellsManager::Instance) CellsManager::Instance->InitializeCells();
    if (interfaceBlock) interfaceBlock->Initialize();
    for (DialogScreen* s : {loadingScreen, static_cast<DialogScreen*>(mainMenuScreen), villageScreen,
                            static_cast<DialogScreen*>(mapScreen), tqScreen})
        if (s) s->Initialize();
    isloaded = true;
}

void ScreenManager::OpenScreen(DialogScreen* screen, DialogScreen* from) {
    if (!screen) return;
    if (from) from->Close();
    // Set before Open, so if Open itself switches to another screen, that later screen stays
    // current.
    currentScreen = screen;
    screen->Open(from);
}

void ScreenManager::Update(float) {
    if (currentScreen && eng::Engine::Current().input().BackPressed()) currentScreen->ProcessBackButton();
}
