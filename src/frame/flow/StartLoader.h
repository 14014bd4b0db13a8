#pragma once
// Sets up every manager one after another, reads the saved game, then opens the main menu.
#include "engine/routine.h"
#include "frame/base/IManager.h"

class LoadingScreen;

class StartLoader : public eng::Component {
public:
    void Initialize();
    void Load();

    // The object under which every manager sits.
    eng::GameObject* managersBlock = nullptr;
    LoadingScreen* loadingScreen = nullptr;
    bool isManagerLoaded = false;
    bool isPrevGameLoaded = false;

    void LoadPreviousGame();
    void NotifyPrevGameIsLoaded() { isPrevGameLoaded = true; }
    void FinishLoading();
    // Readies one more picture of the main menu, once the screens are set up.
    void PrepareMainMenu();

private:
    eng::Routine DataLoader();
    eng::Routine LoadManager(IManager* manager);
};
