/*
 * Keeps the HUD's finds in a fixed run of cells and turns them into a save record and back.
 * Initialize collects the cells under the row and has to run before the other calls do anything
 * useful, since they work on that list. A cell's index is also its place in the save, so neither
 * the list's order nor its gaps may be closed up.
 */
#include "frame/ui/InterfaceCells.h"

#include <exception>
#include <string>

#include "engine/log.h"
#include "items/CellController.h"
#include "items/Find.h"
#include "items/FindsManager.h"

void InterfaceCells::Initialize() {
    cells.clear();
    if (!row) return;
    for (CellController* cell : row->GetComponentsInChildren<CellController>(true)) {
        // Cells past the number of places in the save record are not taken, so they are neither
        // initialised nor emptied here.
        if (cells.size() == static_cast<size_t>(lVillageInventory::kCells)) break;
        cell->Initialize();
        cell->DestroyFind();
        cells.emplace_back(cell);
    }
}

FindKinds InterfaceCells::KindAt(size_t cell) const {
    if (cell >= cells.size() || !cells[cell]) return FindKinds::None;
    Find* find = cells[cell]->GetFind();
    return find ? find->kind : FindKinds::None;
}

bool InterfaceCells::HasFreePlace() const {
    for (const auto& cell : cells)
        if (cell && !cell->HasFind()) return true;
    return false;
}

bool InterfaceCells::CreateFind(FindKinds kind) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] && !cells[i]->HasFind()) {
            CreateFind(kind, i);
            // The overload returns nothing, so the cell itself is asked. A `None` kind or a
            // missing manager leaves it empty, and the caller gets false.
            return cells[i]->HasFind();
        }
    eng::Log::Warning("no free HUD cell for a find of kind " + std::to_string(static_cast<int>(kind)));
    return false;
}

void InterfaceCells::CreateFind(FindKinds kind, size_t cellNum) {
    if (kind == FindKinds::None || cellNum >= cells.size() || !cells[cellNum] || !FindsManager::Instance) return;
    Find* find = nullptr;
    try {
        find = FindsManager::Instance->CreateFind(kind);
    } catch (const std::exception& e) {
        eng::Log::Warning("HUD cell " + std::to_string(cellNum) + " left empty: " + e.what());
        return;
    }
    if (find) cells[cellNum]->PlaceFind(find);
}

void InterfaceCells::DestroyFind(size_t cellNum) {
    if (cellNum < cells.size() && cells[cellNum]) cells[cellNum]->DestroyFind();
}

void InterfaceCells::DestroyAll() {
    for (size_t i = 0; i < cells.size(); ++i) DestroyFind(i);
}

std::shared_ptr<lVillageInventory> InterfaceCells::GetSaveStructure() {
    std::vector<int> kinds;
    // Empty cells go in as `None` instead of being left out, so index 3 in the list still means
    // cell 3.
    for (size_t i = 0; i < cells.size(); ++i) kinds.push_back(static_cast<int>(KindAt(i)));
    record_->Setup(kinds);
    return record_;
}

void InterfaceCells::Setup(const std::shared_ptr<lVillageInventory>& saved) {
    // Without a save both the finds and the record stay as they are.
    if (!saved) return;
    *record_ = *saved;
    for (size_t i = 0; i < cells.size(); ++i) {
        DestroyFind(i);
        if (i < saved->inventory.size()) CreateFind(static_cast<FindKinds>(saved->inventory[i]), i);
    }
}
