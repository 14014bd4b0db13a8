#include "frame/ui/ScreenManager.h"

#include "frame/ui/CameraController.h"
#include "frame/ui/CanvasAutoScaleProcessor.h"
#include "frame/ui/LoadingScreen.h"
#include "frame/ui/MainMenuScreen.h"
#include "items/BookOfRecipesDialog.h"
#include "items/CellsManager.h"
#include "map/MapScreen.h"
#include "textquest/TQScreen.h"
#include "village/BuildingLiveHouseDialog.h"
#include "village/BuildingFarmDialog.h"
#include "village/BuildingMarketDialog.h"
#include "village/BuildingWorkshopDialog.h"
#include "village/BuildingScreenDialog.h"
#include "village/BuildingTreeDialog.h"
#include "village/BuildingWallDialog.h"
#include "village/VillageScreen.h"

void ScreenManager::Initialize() {
    BecomeInstance();
    if (CellsManager::Instance) CellsManager::Instance->InitializeCells();
    if (interfaceBlock) interfaceBlock->Initialize();
    if (cameraController) cameraController->Initialize();
    if (scaleProcessor) {
        scaleProcessor->Initialize();
        scaleProcessor->Scale();
    }
    // The loading screen, the main menu and the village keep nothing that needs setting up here.
    for (DialogScreen* s : std::initializer_list<DialogScreen*>{
             mapScreen, buildingFinders, buildingWarriors, buildingScouts, buildingMarket, buildingPrincess, buildingTree,
             buildingWall, tqScreen, buildingWorkshop, buildingFarm, bookOfRecipes})
        if (s) s->Initialize();
    isloaded = true;
}

void ScreenManager::OpenScreen(DialogScreen* screen, DialogScreen* from) {
    if (!screen || !from) return;
    if (interfaceBlock) {
        // Closing the box clicks even when it is not open: every screen change is heard once.
        interfaceBlock->CloseModalDialog();
        interfaceBlock->CloseFindMenu();
    }
    currentScreen = screen;
    from->Close();
    from->FixCameraSize();
    from->FixCameraPosition();
    if (interfaceBlock) interfaceBlock->SetupVisibility(currentScreen);
    screen->RestoreCameraPosition();
    screen->RestoreCameraSize();
    screen->Open(from);
    if (interfaceBlock) interfaceBlock->UpdateView();
}

void ScreenManager::UpdateView() {
    if (interfaceBlock) interfaceBlock->UpdateView();
}
