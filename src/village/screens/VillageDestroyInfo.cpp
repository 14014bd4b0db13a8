/*
 * Turns an attack's result into the card's name, report line and picture, with empty strings for
 * name and picture when no building was lowered.
 */
#include "village/screens/VillageDestroyInfo.h"

#include <string>

#include "localisation/LSM.h"
#include "village/Building.h"

void VillageDestroyInfo::Setup(const AttackResult& result) {
    attackResult = result;
    // With several destroyed buildings just the first is shown; the full list stays in
    // attackResult.
    building = result.destroyedBuildings.empty() ? nullptr : result.destroyedBuildings.front();
    std::string name;
    std::string picture;
    LocalStrings text = LocalStrings::MESSAGE_AttackVillageNoBuildingForCrush;
    if (building) {
        name = building->GetName();
        text = LocalStrings::MESSAGE_AttackVillageBuildingCrushed;
        if (const IBuildingView* view = building->buildingView.get()) picture = view->GetSprite();
    }
    if (buildingName) buildingName->SetText(name);
    if (description) description->SetText(LSM::S(text));
    if (buildingImage) buildingImage->SetPicture(picture);
}
