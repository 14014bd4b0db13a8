#pragma once
// Scene builders of the market's, the farm's and the workshop's dialogs.
namespace eng {
class GameObject;
}
class Building;
class BuildingFarmDialog;
class BuildingMarketDialog;
class BuildingWorkshopDialog;
class CommonDialogBG;

// Each also lends its page to the building's room.
BuildingMarketDialog* BuildMarketDialog(eng::GameObject* canvas, Building& market, CommonDialogBG* bg);
BuildingFarmDialog* BuildFarmDialog(eng::GameObject* canvas, Building& farm, CommonDialogBG* bg);
BuildingWorkshopDialog* BuildWorkshopDialog(eng::GameObject* canvas, Building& workshop, CommonDialogBG* bg);
