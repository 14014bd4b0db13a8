#pragma once
// What a cell is for: chooses its background set and is read by the acceptance rules.
enum class CellTypes : int {
    Inventory = 0,
    Market = 1,
    MarketPlayer = 2,
    Upgrade = 3,
    Produce = 4,
    TrollInventory = 5,
    Troll = 6,
    Recipe = 7,
    Farm = 8,
    Tree = 9,
    PrincessWish = 10,
};
