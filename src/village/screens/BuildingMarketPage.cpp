/*
 * Runs the barter between the shelf, the market's pan and the player's pan. Each redraw puts the
 * weights of both pans on the scales, and a trade goes ahead only when the scales allow it. The
 * trade moves pointers to finds between the pans and then destroys what the market received.
 * Saving and restoring work with lists of kinds, one for each group.
 */
#include "village/screens/BuildingMarketPage.h"

#include "frame/services/SoundManager.h"
#include "items/CellControllerMarket.h"
#include "items/screens/FadingMark.h"
#include "village/screens/BuildingMarketCells.h"
#include "village/screens/BuildingMarketScales.h"

void BuildingMarketPage::Initialize(Building* b) {
    building = b;
    if (scales) scales->Initialize(this);
    if (availableCells) availableCells->Initialize(this);
    if (tradingCells) tradingCells->Initialize(this);
    if (playerCells) playerCells->Initialize(this);
}

void BuildingMarketPage::UpdateView() {
    // The scales compare two weights, so nothing is redrawn unless both pans are there.
    if (!playerCells || !tradingCells) return;
    if (scales) scales->Setup(playerCells->GetWeight(), tradingCells->GetWeight());
    playerCells->UpdateView();
    tradingCells->UpdateView();
}

void BuildingMarketPage::ShowWhereFindGoes(const Find& find) {
    for (const BuildingMarketCellGroup* group : {static_cast<BuildingMarketCellGroup*>(availableCells),
                                                 static_cast<BuildingMarketCellGroup*>(tradingCells),
                                                 static_cast<BuildingMarketCellGroup*>(playerCells)})
        if (group)
            for (CellControllerMarket* cell : group->cells)
                if (cell && cell->hintMark && cell->IsAvailable(find)) cell->hintMark->Play();
}

void BuildingMarketPage::SetupRequFinds(const std::vector<FindKinds>& kinds) {
    if (availableCells) availableCells->SetupRequFinds(kinds);
}

void BuildingMarketPage::SetupAvailableFinds(const std::vector<Find*>& finds) {
    if (availableCells) availableCells->Clear();
    // The market's pan holds goods taken from the old shelf, so it is emptied along with it; the
    // player's pan keeps its finds.
    if (tradingCells) tradingCells->Clear();
    if (availableCells) availableCells->Setup(finds);
}

void BuildingMarketPage::Trade() {
    if (!scales || !playerCells || !tradingCells || !scales->IsAvTrade()) return;
    PlaySound(Sounds::MarketDeal);
    // This call also empties the player's pan, while the market's version on the next line only
    // lists its finds. If the player offers A and B for C, C ends on the player's pan, and A and B
    // pass to the market's pan and are destroyed there.
    const std::vector<Find*> offered = playerCells->GetFindsForExchange();
    const std::vector<Find*> goods = tradingCells->GetFindsForExchange();
    // The goods leave the market's pan before they enter the player's: no find lies in two cells.
    tradingCells->RemoveFinds();
    playerCells->PlaceFinds(goods);
    tradingCells->PlaceFinds(offered);
    tradingCells->Clear();
    UpdateView();
    // Only the length of the list matters here: a trade that brought the player nothing plays no
    // mark.
    if (dealMark && !goods.empty()) dealMark->Play();
}

void BuildingMarketPage::Clear() {
    if (availableCells) availableCells->Clear();
    if (tradingCells) tradingCells->Clear();
}

std::vector<int> BuildingMarketPage::GetPlayerScales() const { return playerCells ? playerCells->GetFindsForSave() : std::vector<int>{}; }
std::vector<int> BuildingMarketPage::GetMarketFinds() const {
    return availableCells ? availableCells->GetFindsForSave() : std::vector<int>{};
}
std::vector<int> BuildingMarketPage::GetMarketScales() const {
    return tradingCells ? tradingCells->GetFindsForSave() : std::vector<int>{};
}

bool BuildingMarketPage::Setup(const lMarketOffer& record) {
    if (playerCells) playerCells->Setup(record.scalesPlayer);
    // Any other length leaves the shelf as it is and makes the result false, while the pans are
    // still restored from the record.
    const bool hasShelf = record.cellsMarket.size() == lMarketOffer::kMarketCells;
    if (hasShelf && availableCells) availableCells->Setup(record.cellsMarket);
    if (!record.scalesMarket.empty() && tradingCells) tradingCells->Setup(record.scalesMarket);
    // Comes last, because the scales weigh the finds just restored.
    UpdateView();
    return hasShelf;
}
