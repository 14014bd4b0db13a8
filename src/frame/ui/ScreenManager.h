#pragma once
// Holds every full screen and the HUD; OpenScreen is the only way to change the open screen.
#include "engine/canvas.h"
#include "frame/ui/DialogScreen.h"
#include "frame/base/IManager.h"
#include "frame/ui/Interface.h"

class BookOfRecipesDialog;
class CameraController;
class BuildingFarmDialog;
class BuildingLiveHouseDialog;
class BuildingMarketDialog;
class BuildingTreeDialog;
class BuildingWallDialog;
class BuildingWorkshopDialog;
class CanvasAutoScaleProcessor;
class LoadingScreen;
class MainMenuScreen;
class MapScreen;
class TQScreen;
class VillageScreen;

class ScreenManager : public ManagerInstance<ScreenManager> {
public:
    // Start-up, and again at every new game and every load: the cells, the HUD, the canvas
    // scaling, then the screens that keep state of their own.
    void Initialize() override;
    void OpenScreen(DialogScreen* screen) { OpenScreen(screen, currentScreen); }
    // Closes `from` and opens `screen` with `from` as the screen to go back to.
    void OpenScreen(DialogScreen* screen, DialogScreen* from);
    // Redraws the HUD.
    void UpdateView();

    // Set by the scene builder.
    eng::Handle<eng::Canvas> mainCanvas;
    CanvasAutoScaleProcessor* scaleProcessor = nullptr;
    LoadingScreen* loadingScreen = nullptr;
    MainMenuScreen* mainMenuScreen = nullptr;
    TQScreen* tqScreen = nullptr;
    VillageScreen* villageScreen = nullptr;
    MapScreen* mapScreen = nullptr;
    BuildingLiveHouseDialog* buildingFinders = nullptr;
    BuildingLiveHouseDialog* buildingWarriors = nullptr;
    BuildingLiveHouseDialog* buildingScouts = nullptr;
    BuildingMarketDialog* buildingMarket = nullptr;
    BuildingTreeDialog* buildingTree = nullptr;
    BuildingWallDialog* buildingWall = nullptr;
    BuildingWorkshopDialog* buildingWorkshop = nullptr;
    BuildingFarmDialog* buildingFarm = nullptr;
    BuildingLiveHouseDialog* buildingPrincess = nullptr;
    BookOfRecipesDialog* bookOfRecipes = nullptr;
    Interface* interfaceBlock = nullptr;
    // The camera's shake.
    eng::Handle<CameraController> cameraController;

    // The screen now open; written only by OpenScreen.
    DialogScreen* currentScreen = nullptr;
};
