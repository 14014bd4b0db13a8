#pragma once
// The market's page: the shelf, the two pans and the scales between them. The cells are the
// market's goods and the player's offer; the trade button exchanges them when the scales allow.
#include <vector>

#include "items/CellOwners.h"
#include "village/IBuildingMarketPage.h"

class Building;
class FadingMark;
class BuildingMarketAvailableCells;
class BuildingMarketPlayerCells;
class BuildingMarketScales;
class BuildingMarketTradingCells;

class BuildingMarketPage : public ICellMarketOwner, public IBuildingMarketPage {
public:
    // The scales, then the shelf, the market's pan and the player's pan: every cell emptied.
    void Initialize(Building* b);
    // The scales weigh both pans again; after every move into or out of a market cell.
    void UpdateView() override;
    // The shelf's and both pans' cells that would take the find light for a moment.
    void ShowWhereFindGoes(const Find& find) override;
    void SetupRequFinds(const std::vector<FindKinds>& kinds) override;
    void SetupAvailableFinds(const std::vector<Find*>& finds) override;
    // The trade button: nothing unless the scales allow it. The player's finds are consumed and
    // the goods move into the player's pan, marked there for a moment; surplus weight is not
    // returned.
    void Trade();
    void Clear() override;
    std::vector<int> GetPlayerScales() const override;
    std::vector<int> GetMarketFinds() const override;
    std::vector<int> GetMarketScales() const override;
    bool Setup(const lMarketOffer& record) override;
    void Show() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }

    BuildingMarketScales* scales = nullptr;
    BuildingMarketAvailableCells* availableCells = nullptr;
    BuildingMarketTradingCells* tradingCells = nullptr;
    BuildingMarketPlayerCells* playerCells = nullptr;
    // Set on the scene: the sign over the player's pan that a trade has gone through.
    FadingMark* dealMark = nullptr;
    Building* building = nullptr;
};
