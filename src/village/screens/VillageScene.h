#pragma once
// Scene builders of the village: the village screen with the nine buildings' figures, and the
// building dialogs (the four houses, the wall, the Tree) with their headers and upgrade pages.
namespace eng {
class GameObject;
}
class Building;
class BuildingLiveHouseDialog;
class BuildingTreeDialog;
class BuildingWallDialog;
class CommonDialogBG;
class ScreenManager;
class Village;
class VillageScreen;
enum class BuildingTypes : int;

// The screen with every building's figure; the figures' taps are bound by LinkBuildingTouches.
VillageScreen* BuildVillageScreen(eng::GameObject* canvas, Village& village);
BuildingLiveHouseDialog* BuildHouseDialog(eng::GameObject* canvas, const char* name, Building& house, CommonDialogBG* bg);
BuildingWallDialog* BuildWallDialog(eng::GameObject* canvas, Building& wall, CommonDialogBG* bg);
BuildingTreeDialog* BuildTreeDialog(eng::GameObject* canvas, Building& tree, CommonDialogBG* bg);
// Each figure opens the dialog the screen manager holds for its building.
void LinkBuildingTouches(VillageScreen& screen, ScreenManager& sm);
