#include "frame/flow/StartLoader.h"

#include <string>

#include "engine/guard.h"
#include "engine/log.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/LoadingScreen.h"

void StartLoader::Initialize() { loadingScreen = gameObject()->GetComponent<LoadingScreen>(); }

void StartLoader::Load() { StartRoutine("DataLoader", DataLoader()); }

eng::Routine StartLoader::DataLoader() {
    std::vector<IManager*> managers;
    if (managersBlock) managers = managersBlock->GetComponentsInChildren<IManager>(true);
    for (IManager* manager : managers) {
        isManagerLoaded = false;
        StartRoutine("LoadManager", LoadManager(manager));
        while (!isManagerLoaded) co_await eng::Wait(0.1);
    }
    LoadPreviousGame();
    co_await eng::Until([this] { return isManagerLoaded; });
    FinishLoading();
}

eng::Routine StartLoader::LoadManager(IManager* manager) {
    co_await eng::Wait(0.1);
    if (!manager->HasInstance()) co_await eng::Wait(0.1);
    // A manager that fails to start is logged and start-up goes on; it must never hang here.
    eng::GuardLazy([&] { return "setting up " + manager->gameObject()->name(); }, [&] { manager->Initialize(); });
    isManagerLoaded = true;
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
