// Level 1's commands: the first dialog points at three houses of the village and then at the map.
#include "campaign/DialogScripts.h"
#include "frame/base/IHud.h"
#include "map/WorldManager.h"

namespace {

void ShowTrollAtHome(BuildingTypes house) {
    if (WorldManager::Instance) WorldManager::Instance->village.GetBuilding(house).SwitchTrollAtHomeMarker(true);
}

}  // namespace

void MessageScriptL1ShowHouse::Do() { ShowTrollAtHome(BuildingTypes::FINDERS); }
void MessageScriptL1ShowScout::Do() { ShowTrollAtHome(BuildingTypes::SCOUTS); }
void MessageScriptL1ShowBarracks::Do() { ShowTrollAtHome(BuildingTypes::BARRACKS); }
void MessageScriptL1ShowMapMarker::Do() { HudLink::SwitchAttentionForMapButton(true); }
