/*
 * Keeps the workshop's chest and craft table in step with the building's level and the saved game.
 * While the dialog's parts are attached, their cells hold the current finds, and GetSaveStructure
 * copies them into the record. Setup goes the other way, from a saved record to the room's own and
 * on to the parts. CheckSaved changes nothing, so it can reject a record before Setup takes it.
 */
#include "village/BuildingWorkshopRoom.h"

#include <string>
#include <vector>

#include "items/kinds/FindKinds.h"
#include "save/SaveDamaged.h"
#include "village/Building.h"

namespace {

constexpr int kNone = static_cast<int>(FindKinds::None);
// The chest has three pages, so 18 cells give 6 to a page.
constexpr int kPageCells = lWorkshopInventory::kInventoryCells / 3;

void CheckKinds(const char* what, const std::vector<int>& kinds, size_t length) {
    const std::string subject = std::string("the workshop's ") + what;
    if (kinds.size() != length)
        throw SaveDamaged(subject + " has " + std::to_string(kinds.size()) + " entries, not " + std::to_string(length));
    for (int kind : kinds)
        if (!IsValidFindKind(kind)) throw SaveDamaged(subject + " holds kind " + std::to_string(kind));
}

}  // namespace

void BuildingWorkshopRoom::Initialize(Building* owner) {
    IBuildingRoom::Initialize(owner);
    // Full-length lists of None let a save made before any dialog is attached pass the length
    // tests in CheckSaved.
    record->Setup(std::vector<int>(lWorkshopInventory::kInventoryCells, kNone),
                  std::vector<int>(lWorkshopInventory::kCraftTableCells, kNone));
}

void BuildingWorkshopRoom::ProcessLevelChange() {
    if (IBuildingWorkshopChest* chest = chestDialog.get()) chest->SetShowedPages(GetChestCount());
    if (GetChestCount() == 0)
        if (IBuildingWorkshopTable* table = craftTable.get()) table->Clear();
}

// One page per level. Without an owner the count is 0, which makes ProcessLevelChange clear the
// table.
int BuildingWorkshopRoom::GetChestCount() const { return building ? building->GetLevel() : 0; }

std::shared_ptr<lWorkshopInventory> BuildingWorkshopRoom::GetSaveStructure() {
    const IBuildingWorkshopChest* chest = chestDialog.get();
    const IBuildingWorkshopTable* table = craftTable.get();
    // The record takes both lists together, so with only one part attached it stays as it was last
    // set.
    if (chest && table) record->Setup(chest->GetFindsForSave(), table->GetFindsForSave());
    // A copy: a gathered game kept in memory must not change when the room starts afresh.
    return std::make_shared<lWorkshopInventory>(*record);
}

void BuildingWorkshopRoom::Setup(const lWorkshopInventory& saved) {
    *record = saved;
    if (IBuildingWorkshopChest* chest = chestDialog.get()) chest->Setup(saved.cellsInventory);
    if (IBuildingWorkshopTable* table = craftTable.get()) table->Setup(saved.cellsCraftTable);
}

void BuildingWorkshopRoom::CheckSaved(const lWorkshopInventory& saved, int level) const {
    CheckKinds("chest", saved.cellsInventory, lWorkshopInventory::kInventoryCells);
    CheckKinds("craft table", saved.cellsCraftTable, lWorkshopInventory::kCraftTableCells);
    // Pages open from the first one up, so the first closed cell is the level times 6. At level 2,
    // cells 12 to 17 must be None; at level 3 nothing is left to test.
    for (size_t i = static_cast<size_t>(level * kPageCells); i < saved.cellsInventory.size(); ++i)
        if (saved.cellsInventory[i] != kNone)
            throw SaveDamaged("the workshop's chest cell " + std::to_string(i) + " lies on a page above level " +
                              std::to_string(level) + " but holds a find");
    if (level == 0)
        for (int kind : saved.cellsCraftTable)
            if (kind != kNone) throw SaveDamaged("the workshop's craft table holds a find at level 0");
}
