#pragma once
// The market's scales: the outcome of the two pans' weights and its picture, one of three
// positions each showing both weights, and the trade button's active or passive look.
#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "village/kinds/BuildingMarketScaleStates.h"

class BuildingMarketPage;

class MarketScalesState : public eng::Component {
public:
    // Shown or hidden; both labels take the weights either way.
    void Switch(bool on, int left, int right);

    eng::Label* leftValue = nullptr;
    eng::Label* rightValue = nullptr;
    // How far the beam's left end hangs below level in this position (the right end rises as
    // much); the pans hang from the ends.
    float tilt = 0;
};

class MarketScalesStates : public eng::Component {
public:
    // The market's weight on the left, the player's on the right; the heavier side goes down.
    void UpdateView(int left, int right);

    MarketScalesState* stateLeft = nullptr;
    MarketScalesState* stateEqual = nullptr;
    MarketScalesState* stateRight = nullptr;
    // The two pans, hung at `panY` when the beam is level and moved with its ends.
    eng::GameObject* leftPan = nullptr;
    eng::GameObject* rightPan = nullptr;
    float panY = 0;

private:
    void Hang(eng::GameObject* pan, float drop) const;
};

class BuildingMarketScalesView : public eng::Component {
public:
    void Initialize() {}
    void UpdateView(BuildingMarketScaleStates state, int left, int right);
    // The button stays tappable; only its picture says whether a trade would go through.
    void SetButtonTrade(BuildingMarketScaleStates state);
    static bool IsAvTrade(BuildingMarketScaleStates state) { return IsTradeAllowed(state); }

    eng::Button* buttonTrade = nullptr;
    MarketScalesStates* states = nullptr;
    std::string imageButtonActive;
    std::string imageButtonPassive;
};

class BuildingMarketScales : public eng::Component {
public:
    void Initialize(BuildingMarketPage* page);
    void Setup(int weightPlayer, int weightMarket);
    void SetupState(int weightPlayer, int weightMarket) { state = WeighMarketScales(weightPlayer, weightMarket); }
    bool IsAvTrade() const { return IsTradeAllowed(state); }

    BuildingMarketPage* dialogPage = nullptr;
    BuildingMarketScalesView* view = nullptr;
    BuildingMarketScaleStates state = BuildingMarketScaleStates::Equal;
};
