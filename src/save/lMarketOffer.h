#pragma once
// The market room's saved cells (FindKinds numbers).
#include <vector>

struct lMarketOffer {
    static constexpr int kMarketCells = 6;
    static constexpr int kScalesCells = 2;

    std::vector<int> cellsMarket;   // the market's offered finds
    std::vector<int> scalesMarket;  // the market's side of the scales
    std::vector<int> scalesPlayer;  // the player's side of the scales

    void Setup(const std::vector<int>& cellsMarket_, const std::vector<int>& scalesMarket_,
               const std::vector<int>& scalesPlayer_) {
        cellsMarket = cellsMarket_;
        scalesMarket = scalesMarket_;
        scalesPlayer = scalesPlayer_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Array("cellsMarket", "int", r.cellsMarket);
        f.Array("scalesMarket", "int", r.scalesMarket);
        f.Array("scalesPlayer", "int", r.scalesPlayer);
    }

    bool operator==(const lMarketOffer&) const = default;
};
