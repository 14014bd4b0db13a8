/*
 * Ties the garden views to the farm's room and hands redraws, days and saved records on to them in
 * turn. Records are matched to gardens by position alone, so the order of the list must not change
 * between saving and loading. The farm page only forwards its building and its redraws.
 */
#include "village/screens/BuildingFarmGardens.h"

#include "village/Building.h"
#include "village/BuildingFarmGarden.h"

void BuildingFarmGardens::Initialize(Building* b) {
    building = b;
    for (BuildingFarmGarden* garden : gardens) {
        // Set before the garden's own Initialize, so the room is there for it; with no building it
        // is null.
        garden->farmRoom = b ? b->farmRoom.get() : nullptr;
        garden->Initialize();
    }
}

void BuildingFarmGardens::UpdateView() {
    for (BuildingFarmGarden* garden : gardens) garden->UpdateView();
}

void BuildingFarmGardens::SetupGardensCount(int count) {
    for (size_t i = 0; i < gardens.size(); ++i) {
        // A count of 2 shows gardens 0 and 1 and hides the rest. The comparison is signed, so a
        // negative count hides them all.
        if (static_cast<int>(i) < count)
            gardens[i]->Show();
        else
            gardens[i]->Hide();
    }
}

void BuildingFarmGardens::ProcessTurn() {
    for (BuildingFarmGarden* garden : gardens) garden->ProcessTurn();
}

std::vector<lGarden> BuildingFarmGardens::GetGardensForSave() {
    lGardensForSave.resize(gardens.size());
    for (size_t i = 0; i < gardens.size(); ++i) lGardensForSave[i] = gardens[i]->GetSaveStructure();
    // Returned by value, so the caller's copy stays unchanged when the member is refilled.
    return lGardensForSave;
}

void BuildingFarmGardens::Setup(const std::vector<lGarden>& saved) {
    // A shorter record leaves the remaining gardens as they are, and extra entries are ignored.
    for (size_t i = 0; i < gardens.size() && i < saved.size(); ++i) gardens[i]->Setup(saved[i]);
}

void BuildingFarmPage::Initialize(Building* b) {
    building = b;
    if (gardens) gardens->Initialize(b);
}

void BuildingFarmPage::UpdateView() {
    if (gardens) gardens->UpdateView();
}
