/*
 * Turns the weights of two pans into a state and draws it as one of three beam positions, two
 * number labels, the pans' heights and the button's picture. Setup weighs first, because the view
 * colours the button from the stored state, and then passes the numbers down through the view to
 * the positions.
 */
#include "village/screens/BuildingMarketScales.h"

#include <string>

void MarketScalesState::Switch(bool on, int left, int right) {
    gameObject()->SetActive(on);
    if (leftValue) leftValue->SetText(std::to_string(left));
    if (rightValue) rightValue->SetText(std::to_string(right));
}

void MarketScalesStates::UpdateView(int left, int right) {
    if (stateLeft) stateLeft->Switch(right < left, left, right);
    if (stateEqual) stateEqual->Switch(left == right, left, right);
    if (stateRight) stateRight->Switch(left < right, left, right);
    // The shown position's tilt moves the pans in opposite directions: with panY 100 and tilt 8
    // the left pan sits at 92 and the right at 108.
    const MarketScalesState* shown = right < left ? stateLeft : left < right ? stateRight : stateEqual;
    const float tilt = shown ? shown->tilt : 0;
    Hang(leftPan, tilt);
    Hang(rightPan, -tilt);
}

void MarketScalesStates::Hang(eng::GameObject* pan, float drop) const {
    if (!pan) return;
    const eng::Vec3 at = pan->localPosition();
    pan->SetLocalPosition({at.x, panY - drop, at.z});
}

void BuildingMarketScalesView::UpdateView(BuildingMarketScaleStates state, int left, int right) {
    if (states) states->UpdateView(left, right);
    SetButtonTrade(state);
}

void BuildingMarketScalesView::SetButtonTrade(BuildingMarketScaleStates state) {
    if (eng::Image* image = buttonTrade ? buttonTrade->image() : nullptr)
        image->SetPicture(IsAvTrade(state) ? imageButtonActive : imageButtonPassive);
}

void BuildingMarketScales::Initialize(BuildingMarketPage* page) {
    dialogPage = page;
    view = gameObject()->GetComponent<BuildingMarketScalesView>();
    state = BuildingMarketScaleStates::Equal;
}

void BuildingMarketScales::Setup(int weightPlayer, int weightMarket) {
    SetupState(weightPlayer, weightMarket);
    // The arguments swap here, since the view takes the left side first and the market's weight
    // belongs there.
    if (view) view->UpdateView(state, weightMarket, weightPlayer);
}
