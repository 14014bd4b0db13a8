#include "frame/flow/StartLoader.h"

#include <string>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/guard.h"
#include "engine/log.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/LoadingScreen.h"

void StartLoader::Initialize() { loadingScreen = gameObject()->GetComponent<LoadingScreen>(); }

void StartLoader::Load() { StartRoutine("DataLoader", DataLoader()); }

eng::Routine StartLoader::DataLoader() {
    std::vector<IManager*> managers;
    if (managersBlock) managers = managersBlock->GetComponentsInChildren<IManager>(true);
    for (IManager* manager : managers) {
        isManagerLoaded = false;
        StartRoutine("LoadManager", LoadManager(manager));
        while (!isManagerLoaded) {
            PrepareMainMenu();
            co_await eng::Wait(0.1);
        }
    }
    LoadPreviousGame();
    co_await eng::Until([this] { return isManagerLoaded; });
    FinishLoading();
}

eng::Routine StartLoader::LoadManager(IManager* manager) {
    // 0.2 s before each manager: HasInstance is always false, so the second 0.1 s always runs.
    co_await eng::Wait(0.1);
    if (!manager->HasInstance()) co_await eng::Wait(0.1);
    // A manager that fails to start is logged and start-up goes on; it must never hang here.
    eng::GuardLazy([&] { return "setting up " + manager->gameObject()->name(); }, [&] { manager->Initialize(); });
    isManagerLoaded = true;
}

void StartLoader::PrepareMainMenu() {
    // The menu's pictures are rasterised while the loader waits anyway, one a poll, rather than
    // all in the frame that first shows the menu. The screens are built with the scene, before
    // their manager is set up.
    if (!managersBlock) return;
    auto* screens = managersBlock->GetComponentInChildren<ScreenManager>(true);
    if (screens && screens->mainMenuScreen)
        eng::Engine::Current().graphics().PreparePictures(*screens->mainMenuScreen->gameObject(), 1);
}

void StartLoader::LoadPreviousGame() {
    // Whatever escapes the saved game's own fall-backs is dropped: start-up goes on to the menu.
    eng::Guard("loading the saved game", [&] {
        if (GameManager::Instance) GameManager::Instance->Load([this] { NotifyPrevGameIsLoaded(); });
    });
}

void StartLoader::FinishLoading() {
    if (loadingScreen) loadingScreen->NotificateAboutDataLoaded();
}
