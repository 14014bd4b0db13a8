#pragma once
// The market page's three groups of cells: the shelf of the week's goods, the market's pan with
// the goods chosen from it, and the player's pan with the finds offered for them.
#include <vector>

#include "engine/object.h"
#include "items/kinds/FindKinds.h"

class BuildingMarketPage;
class CellControllerMarket;
class Find;

// What the shelf and both pans share: their cells, set on the scene in order, and the save.
class BuildingMarketCellGroup : public eng::Component {
public:
    // Binds the page and initialises every cell (a find still held is destroyed).
    void Initialize(BuildingMarketPage* page);
    // The finds destroyed.
    void Clear();
    std::vector<int> GetFindsForSave() const;
    // The saved kinds, each cell keeping the state it has.
    void Setup(const std::vector<int>& saved);

    BuildingMarketPage* dialogPage = nullptr;
    std::vector<CellControllerMarket*> cells;
};

class BuildingMarketAvailableCells : public BuildingMarketCellGroup {
public:
    using BuildingMarketCellGroup::Setup;
    // Cell i takes finds[i] and opens; the cells beyond the list are blocked.
    void Setup(const std::vector<Find*>& finds);
    void SetupRequFinds(const std::vector<FindKinds>& kinds);
};

// One pan: its weight is the trade value of what lies on it.
class BuildingMarketPanCells : public BuildingMarketCellGroup {
public:
    int GetWeight() const;
    // The finds in cell order; the player's pan also takes them out of its cells.
    virtual std::vector<Find*> GetFindsForExchange();
    // Every cell forgets its find (the objects stay alive), then cell i takes finds[i].
    void PlaceFinds(const std::vector<Find*>& finds);
    // Every cell forgets its find; the objects stay alive.
    void RemoveFinds();
    void UpdateView();
};

class BuildingMarketTradingCells : public BuildingMarketPanCells {};

class BuildingMarketPlayerCells : public BuildingMarketPanCells {
public:
    std::vector<Find*> GetFindsForExchange() override;
};
