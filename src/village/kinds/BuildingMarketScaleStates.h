#pragma once
// The outcome of the market's scales, and the rule that weighs the two pans.
enum class BuildingMarketScaleStates : int {
    PlayerWin = 0,
    MarketWin = 1,
    Equal = 2,
    NoGoods = 3,
};

// An empty market pan never trades, whatever lies on the player's.
constexpr BuildingMarketScaleStates WeighMarketScales(int weightPlayer, int weightMarket) {
    if (weightMarket == 0) return BuildingMarketScaleStates::NoGoods;
    if (weightPlayer < weightMarket) return BuildingMarketScaleStates::MarketWin;
    if (weightMarket < weightPlayer) return BuildingMarketScaleStates::PlayerWin;
    return BuildingMarketScaleStates::Equal;
}

// The trade goes through only when the player's pan weighs at least as much.
constexpr bool IsTradeAllowed(BuildingMarketScaleStates state) {
    return state == BuildingMarketScaleStates::PlayerWin || state == BuildingMarketScaleStates::Equal;
}
