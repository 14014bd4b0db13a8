/*
 * Sets up the HUD and the screens in a fixed order, then carries out each change from one screen
 * to another. A change first closes the HUD's message box and find menu, then closes the old
 * screen, lets the camera pass from old to new, opens the new screen and redraws the HUD. Parts
 * that are not set are skipped.
 */
#include "frame/ui/ScreenManager.h"

#include "frame/ui/CameraController.h"
#include "frame/ui/CanvasAutoScaleProcessor.h"
#include "frame/ui/LoadingScreen.h"
#include "frame/ui/MainMenuScreen.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/CellsManager.h"
#include "map/screens/MapScreen.h"
#include "textquest/screens/TQScreen.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingFarmDialog.h"
#include "village/screens/BuildingMarketDialog.h"
#include "village/screens/BuildingWorkshopDialog.h"
#include "village/screens/BuildingScreenDialog.h"
#include "village/screens/BuildingTreeDialog.h"
#include "village/screens/BuildingWallDialog.h"
#include "village/screens/VillageScreen.h"

void ScreenManager::Initialize() {
    BecomeInstance();
    if (CellsManager::Instance) CellsManager::Instance->InitializeCells();
    if (interfaceBlock) interfaceBlock->Initialize();
    if (cameraController) cameraController->Initialize();
    if (scaleProcessor) {
        scaleProcessor->Initialize();
        // The canvas is scaled before the screens below initialise.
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
    // The one-argument OpenScreen passes currentScreen as from, so it does nothing while no screen
    // is current; the first change must name from itself.
    if (!screen || !from) return;
    if (interfaceBlock) {
        // Closing the box clicks even when it is not open: every screen change is heard once.
        interfaceBlock->CloseModalDialog();
        interfaceBlock->CloseFindMenu();
    }
    // Set before from closes, so code run by that Close already sees the new screen as current.
    currentScreen = screen;
    from->Close();
    // The old screen's camera calls come before the new screen's Restore calls, so it deals with
    // the camera before the new screen changes it.
    from->FixCameraSize();
    from->FixCameraPosition();
    if (interfaceBlock) interfaceBlock->SetupVisibility(currentScreen);
    screen->RestoreCameraPosition();
    screen->RestoreCameraSize();
    screen->Open(from);
    // Comes last, so the HUD is redrawn with the new screen already open.
    if (interfaceBlock) interfaceBlock->UpdateView();
}

void ScreenManager::UpdateView() {
    if (interfaceBlock) interfaceBlock->UpdateView();
}
