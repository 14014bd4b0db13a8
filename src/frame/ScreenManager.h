#pragma once
// Holds every screen and the HUD; OpenScreen is the only way to change screens.
#include "frame/DialogScreen.h"
#include "frame/IManager.h"
#include "frame/Interface.h"

class MainMenuScreen;
class MapScreen;

class ScreenManager : public ManagerInstance<ScreenManager> {
public:
    void Initialize() override;
    void Update(float dt) override;
    void OpenScreen(DialogScreen* screen) { OpenScreen(screen, currentScreen); }
    void OpenScreen(DialogScreen* screen, DialogScreen* from);

    // Set by the scene builder.
    Interface* interfaceBlock = nullptr;
    DialogScreen* loadingScreen = nullptr;
    MainMenuScreen* mainMenuScreen = nullptr;
    DialogScreen* villageScreen = nullptr;
    MapScreen* mapScreen = nullptr;
    DialogScreen* tqScreen = nullptr;

    DialogScreen* currentScreen = nullptr;
};
