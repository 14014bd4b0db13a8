#pragma once
// What the market, the farm and the workshop do alike with their cells: read them for the saved
// game (a find's kind number, `None` for an empty cell) and restore one cell from its number.
#include <vector>

#include "items/kinds/FindKinds.h"

class ICellController;

// The saved number of one cell: its find's kind, `None` when empty or missing.
int SavedKindOf(const ICellController* cell);

template <class Cell>
std::vector<int> SavedKindsOf(const std::vector<Cell*>& cells) {
    std::vector<int> kinds;
    kinds.reserve(cells.size());
    for (const Cell* cell : cells) kinds.push_back(SavedKindOf(cell));
    return kinds;
}

// Destroys the cell's find; for a saved kind other than `None` a new find of it is placed there
// by the cell's own placement. Nothing for a missing cell.
void RestoreCell(ICellController* cell, int savedKind);

// Cell i restored from saved[i]; cells beyond the record are emptied.
template <class Cell>
void RestoreCells(const std::vector<Cell*>& cells, const std::vector<int>& saved) {
    for (size_t i = 0; i < cells.size(); ++i) RestoreCell(cells[i], i < saved.size() ? saved[i] : static_cast<int>(FindKinds::None));
}

// Every cell's find destroyed.
template <class Cell>
void DestroyFinds(const std::vector<Cell*>& cells) {
    for (Cell* cell : cells)
        if (cell) cell->DestroyFind();
}
