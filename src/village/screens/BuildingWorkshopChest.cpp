/*
 * Manages the chest's cells by page and joins them into one flat list for saving and restoring.
 * Initialising empties the pages and collects their cells; `SetShowedPages` then opens or blocks
 * whole pages, while the tabs only choose which page is visible.
 */
#include "village/screens/BuildingWorkshopChest.h"

#include <string>

#include "items/CellController.h"
#include "village/RoomCells.h"

void BuildingWorkshopChestPage::Initialize() {
    for (CellController* cell : cells) cell->Initialize();
    Clear();
}

void BuildingWorkshopChestPage::DoAvailavle() {
    for (CellController* cell : cells) {
        cell->SetState(CellStates::FREE);
        cell->CheckState();
    }
}

void BuildingWorkshopChestPage::DoNotAvailable() {
    // The finds on a page that gets blocked are destroyed, not kept for a later opening.
    Clear();
    for (CellController* cell : cells) cell->SetState(CellStates::BLOCKED);
}

void BuildingWorkshopChestPage::Clear() { DestroyFinds(cells); }

void WorkshopChestTabs::SwitchDefaultTab() {
    curPage = 0;
    SwitchTab(0);
}

// Leaves `curPage` alone: the callers here set it first, and the arrows go on from that value.
void WorkshopChestTabs::SwitchTab(int num) {
    for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetActive(static_cast<int>(i) == num);
    if (label) label->SetText(std::to_string(num + 1) + "/" + std::to_string(tabs.size()));
}

void WorkshopChestTabs::Next() {
    if (tabs.empty()) return;
    // With three tabs, the page goes 0, 1, 2 and back to 0.
    curPage = curPage + 1 >= static_cast<int>(tabs.size()) ? 0 : curPage + 1;
    SwitchTab(curPage);
}

void WorkshopChestTabs::Prev() {
    if (tabs.empty()) return;
    curPage = curPage - 1 < 0 ? static_cast<int>(tabs.size()) - 1 : curPage - 1;
    SwitchTab(curPage);
}

void BuildingWorkshopChest::Initialize(Building* b) {
    building = b;
    for (BuildingWorkshopChestPage* page : pages) page->Initialize();
    ResetTabs();
    // Emptied first, so a second initialisation does not list the cells twice. The order, page by
    // page, ties a cell to its place in the save: with six cells a page, index 6 is the second
    // page's first cell.
    cells.clear();
    for (BuildingWorkshopChestPage* page : pages) cells.insert(cells.end(), page->cells.begin(), page->cells.end());
}

void BuildingWorkshopChest::ResetTabs() {
    if (tabs) tabs->SwitchDefaultTab();
}

void BuildingWorkshopChest::SetShowedPages(int count) {
    for (size_t i = 0; i < pages.size(); ++i) {
        // A count of 2 opens pages 0 and 1; 0 blocks them all.
        if (static_cast<int>(i) < count)
            pages[i]->DoAvailavle();
        else
            pages[i]->DoNotAvailable();
    }
}

std::vector<int> BuildingWorkshopChest::GetFindsForSave() const { return SavedKindsOf(cells); }

void BuildingWorkshopChest::Setup(const std::vector<int>& saved) { RestoreCells(cells, saved); }
