/*
 * Passes the building's level and days on to the gardens of the farm's dialog, and moves their
 * state to and from the save record. The dialog is optional: without it, level changes and days do
 * nothing here, and the record keeps the gardens it was last given. CheckSaved judges a record
 * against a level without touching the room.
 */
#include "village/BuildingFarmRoom.h"

#include <string>

#include "items/kinds/FindKinds.h"
#include "save/SaveDamaged.h"
#include "village/Building.h"

void BuildingFarmRoom::Initialize(Building* owner) {
    IBuildingRoom::Initialize(owner);
    *record = lGardens{};
    isNews = false;
}

void BuildingFarmRoom::Reset() {
    IBuildingRoom::Reset();
    // Clears the record's copy of the flag; the next GetSaveStructure writes it again from the
    // live isNews.
    record->isNews = false;
}

void BuildingFarmRoom::ProcessLevelChange() {
    if (IBuildingFarmGardens* gardens = gardensDialog.get()) gardens->SetupGardensCount(GetGardensCount());
}

void BuildingFarmRoom::ProcessTurn() {
    if (IBuildingFarmGardens* gardens = gardensDialog.get()) gardens->ProcessTurn();
}

int BuildingFarmRoom::GetGardensCount() const { return building ? building->GetLevel() : 0; }

std::shared_ptr<lGardens> BuildingFarmRoom::GetSaveStructure() {
    if (IBuildingFarmGardens* gardens = gardensDialog.get()) record->gardens = gardens->GetGardensForSave();
    // The news flag belongs to the room, not to the dialog, so it is refreshed even when the
    // gardens are not.
    record->isNews = isNews;
    // A copy: a gathered game kept in memory must not change when the room starts afresh.
    return std::make_shared<lGardens>(*record);
}

void BuildingFarmRoom::Setup(const lGardens& saved) {
    *record = saved;
    if (IBuildingFarmGardens* gardens = gardensDialog.get()) gardens->Setup(saved.gardens);
    isNews = saved.isNews;
}

void BuildingFarmRoom::CheckSaved(const lGardens& saved, int level) const {
    // Checked first, since the later tests go by garden index and expect the full set.
    if (saved.gardens.size() != static_cast<size_t>(lGardens::kGardens))
        throw SaveDamaged("the farm has " + std::to_string(saved.gardens.size()) + " gardens, not 3");
    const int none = static_cast<int>(FindKinds::None);
    for (size_t i = 0; i < saved.gardens.size(); ++i) {
        const lGarden& g = saved.gardens[i];
        const std::string subject = "garden " + std::to_string(i);
        for (int kind : {g.find1, g.find2, g.seed})
            if (!IsValidFindKind(kind)) throw SaveDamaged(subject + " holds kind " + std::to_string(kind));
        const bool holds = g.find1 != none || g.find2 != none;
        if (g.seed != none && holds) throw SaveDamaged(subject + " grows a seed over finds in its cells");
        // A seed without days left would never ripen, because a garden's ProcessTurn ignores a
        // growTime of 0 or less. Without a seed the number is not checked.
        if (g.seed != none && g.growTime <= 0) throw SaveDamaged(subject + " grows a seed with " + std::to_string(g.growTime) + " days left");
        // Garden indexes start at 0, so level 1 allows only garden 0 to be in use, while gardens 1
        // and 2 must be closed and empty.
        if (static_cast<int>(i) >= level && (g.isAv || holds || g.seed != none))
            throw SaveDamaged(subject + " is above the farm's level " + std::to_string(level) + " but is not empty and closed");
    }
}
