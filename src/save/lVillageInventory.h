#pragma once
// The HUD's saved find cells in their order (FindKinds numbers, `None` for an empty cell). A
// save copies one entry per HUD cell; entries beyond the HUD's cells keep their earlier values.
#include <vector>

struct lVillageInventory {
    static constexpr int kCells = 9;

    std::vector<int> inventory = std::vector<int>(kCells, 0);

    void Setup(const std::vector<int>& hudCells) {
        for (size_t i = 0; i < hudCells.size() && i < inventory.size(); ++i) inventory[i] = hudCells[i];
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Array("inventory", "int", r.inventory);
    }

    bool operator==(const lVillageInventory&) const = default;
};
