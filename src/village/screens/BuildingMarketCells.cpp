/*
 * Fills, empties, weighs and saves the market's groups of cells. A shared base binds the cells to
 * the page, and the pans add weight and exchange. Emptying has two forms: Clear destroys the
 * finds, while RemoveFinds only lets go of them so that they can move to another pan.
 */
#include "village/screens/BuildingMarketCells.h"

#include "items/CellControllerMarket.h"
#include "items/Find.h"
#include "village/screens/BuildingMarketPage.h"
#include "village/RoomCells.h"

void BuildingMarketCellGroup::Initialize(BuildingMarketPage* page) {
    dialogPage = page;
    for (CellControllerMarket* cell : cells) {
        // The owner is bound first, so the cell already knows its market when it initialises.
        cell->market = eng::Handle<ICellMarketOwner>(page);
        cell->Initialize();
    }
}

void BuildingMarketCellGroup::Clear() { DestroyFinds(cells); }

std::vector<int> BuildingMarketCellGroup::GetFindsForSave() const { return SavedKindsOf(cells); }

void BuildingMarketCellGroup::Setup(const std::vector<int>& saved) { RestoreCells(cells, saved); }

void BuildingMarketAvailableCells::Setup(const std::vector<Find*>& finds) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i < finds.size()) {
            cells[i]->SetState(CellStates::FREE);
            cells[i]->PlaceFind(finds[i]);
        } else {
            // With 6 cells and 4 finds, cells 4 and 5 are blocked. Blocking does not remove a find
            // here, so clear the shelf first, as SetupAvailableFinds does.
            cells[i]->SetState(CellStates::BLOCKED);
        }
    }
}

void BuildingMarketAvailableCells::SetupRequFinds(const std::vector<FindKinds>& kinds) {
    // Cells past the end of the list get None, which wipes requirements left from a longer list.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetRequirementFind(i < kinds.size() ? kinds[i] : FindKinds::None);
}

int BuildingMarketPanCells::GetWeight() const {
    // Finds costing 3 and 5 weigh 8; an empty pan weighs 0.
    int weight = 0;
    for (const CellControllerMarket* cell : cells)
        if (const Find* find = cell->GetFind()) weight += find->GetStructure().cost;
    return weight;
}

std::vector<Find*> BuildingMarketPanCells::GetFindsForExchange() {
    std::vector<Find*> finds;
    for (const CellControllerMarket* cell : cells)
        if (Find* find = cell->GetFind()) finds.push_back(find);
    return finds;
}

void BuildingMarketPanCells::PlaceFinds(const std::vector<Find*>& finds) {
    RemoveFinds();
    for (size_t i = 0; i < finds.size() && i < cells.size(); ++i) cells[i]->PlaceFind(finds[i]);
}

void BuildingMarketPanCells::RemoveFinds() {
    for (CellControllerMarket* cell : cells)
        if (cell->HasFind()) cell->RemoveFind();
}

void BuildingMarketPanCells::UpdateView() {
    for (CellControllerMarket* cell : cells) cell->CheckState();
}

std::vector<Find*> BuildingMarketPlayerCells::GetFindsForExchange() {
    // Collected before the cells let go, as the pointers could not be read from them afterwards.
    std::vector<Find*> finds = BuildingMarketPanCells::GetFindsForExchange();
    RemoveFinds();
    return finds;
}
