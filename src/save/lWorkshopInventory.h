#pragma once
// The workshop room's saved cells (FindKinds numbers, `None` for an empty cell).
#include <vector>

struct lWorkshopInventory {
    static constexpr int kInventoryCells = 18;
    static constexpr int kCraftTableCells = 2;

    std::vector<int> cellsInventory;  // the workshop chest
    std::vector<int> cellsCraftTable;

    void Setup(const std::vector<int>& cellsInventory_, const std::vector<int>& cellsCraftTable_) {
        cellsInventory = cellsInventory_;
        cellsCraftTable = cellsCraftTable_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Array("cellsInventory", "int", r.cellsInventory);
        f.Array("cellsCraftTable", "int", r.cellsCraftTable);
    }

    bool operator==(const lWorkshopInventory&) const = default;
};
