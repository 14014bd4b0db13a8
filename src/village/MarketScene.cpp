// The market's dialog: the shelf of six over the scales, whose two pans of two cells each hang
// left (the market's) and right (the player's), and the trade button below.
#include <string>

#include "engine/ui_builder.h"
#include "frame/ui/UiStyle.h"
#include "items/CellControllerMarket.h"
#include "items/ItemScene.h"
#include "village/Building.h"
#include "village/BuildingDialogParts.h"
#include "village/BuildingInfo.h"
#include "village/BuildingMarketCells.h"
#include "village/BuildingMarketDialog.h"
#include "village/BuildingMarketPage.h"
#include "village/BuildingMarketScales.h"
#include "village/RoomBonusCards.h"
#include "village/RoomsScene.h"

using namespace eng;

namespace {

// Used for the pans' cells as well as the shelf's. The spacings below, 94 on the shelf and 92 in a
// pan, must stay larger than this to keep neighbours apart.
constexpr float kShelfCell = 84;
// Distance of each pan from the middle of the scales. The value texts use it too, so a pan and its
// number stay in one column when it changes.
constexpr float kPanX = 190;
constexpr float kPanY = -4;

// Makes one complete picture of the scales with its own pair of value texts. The three pictures
// lie at the same place, and each has separate texts, so a new value has to reach the texts of
// whichever picture is shown.
MarketScalesState* ScalesPicture(GameObject* parent, const char* name, const char* picture) {
    Image* image = ui::Picture(parent, name, {0, 0}, {560, 250}, picture);
    GameObject* o = image->gameObject();
    auto* state = o->AddComponent<MarketScalesState>();
    state->leftValue = ui::Text(o, "Left", {-kPanX, -94}, {90, 44}, "0", 30, style::kInk);
    state->leftValue->SetBold(true);
    state->rightValue = ui::Text(o, "Right", {kPanX, -94}, {90, 44}, "0", 30, style::kInk);
    state->rightValue->SetBold(true);
    return state;
}

// Group is the component that collects the pan's cells; it must have a `cells` list that accepts
// what MakeCell returns. The cell type passed in is what sets the market's pan apart from the
// player's.
template <class Group>
Group* Pan(GameObject* parent, const char* name, float x, CellTypes type) {
    GameObject* o = ui::Node(parent, name, {x, kPanY}, {200, 100});
    auto* group = o->AddComponent<Group>();
    // Centres the two cells on the pan: (0 - 0.5) * 92 puts the first at -46, and the second lands
    // at 46.
    for (int i = 0; i < 2; ++i)
        group->cells.push_back(MakeCell<CellControllerMarket>(o, "Cell" + std::to_string(i), {(i - 0.5f) * 92, 0}, type,
                                                              CellStates::FREE, false, kShelfCell));
    return group;
}

BuildingMarketPage* BuildMarketPage(GameObject* root) {
    GameObject* p = ui::Node(root, "Market", kBuildingPageAt, kBuildingPageSize);
    auto* page = p->AddComponent<BuildingMarketPage>();
    GameObject* shelf = ui::Node(p, "Shelf", {0, 104}, {600, 120});
    ui::Picture(shelf, "Board", {0, 0}, {600, 120}, "UI/Market/Shelf");
    page->availableCells = shelf->AddComponent<BuildingMarketAvailableCells>();
    // Subtracting 2.5, the middle of indices 0 to 5, centres the row: the cells run from -235 to
    // 235 in steps of 94, within the 600 wide board.
    for (int i = 0; i < 6; ++i)
        page->availableCells->cells.push_back(MakeCell<CellControllerMarket>(
            shelf, "Cell" + std::to_string(i), {(i - 2.5f) * 94, 4}, CellTypes::Market, CellStates::FREE, true, kShelfCell));
    GameObject* scalesObject = ui::Node(p, "Scales", {0, -54}, {560, 250});
    auto* view = scalesObject->AddComponent<BuildingMarketScalesView>();
    view->states = scalesObject->AddComponent<MarketScalesStates>();
    view->states->stateLeft = ScalesPicture(scalesObject, "StateLeft", "UI/Market/ScalesLeft");
    view->states->stateEqual = ScalesPicture(scalesObject, "StateEqual", "UI/Market/ScalesEqual");
    view->states->stateRight = ScalesPicture(scalesObject, "StateRight", "UI/Market/ScalesRight");
    page->scales = scalesObject->AddComponent<BuildingMarketScales>();
    page->tradingCells = Pan<BuildingMarketTradingCells>(scalesObject, "MarketPan", -kPanX, CellTypes::Market);
    page->playerCells = Pan<BuildingMarketPlayerCells>(scalesObject, "PlayerPan", kPanX, CellTypes::MarketPlayer);
    // Both picture names must be set before the button is made, because the button takes its first
    // picture from the view.
    view->imageButtonActive = "UI/Market/ButtonTradeActive";
    view->imageButtonPassive = "UI/Market/ButtonTradePassive";
    // The handler keeps a plain pointer to the page, so the button must not be pressed after the
    // page is gone.
    view->buttonTrade = style::KeyButton(p, "ButtonTrade", {0, -206}, {250, 70}, view->imageButtonPassive, "BUTTON_SELL", 28,
                                         [page] { page->Trade(); });
    // The page starts hidden and has to be activated before the player can see it.
    p->SetActive(false);
    return page;
}

}  // namespace

// The dialog keeps the address of `market`, so the building must outlive it. The header is built
// before the upgrade page, which takes it as an argument.
BuildingMarketDialog* BuildMarketDialog(GameObject* canvas, Building& market, CommonDialogBG* bg) {
    GameObject* o = BuildingDialogRoot(canvas, "BuildingMarket");
    auto* dialog = o->AddComponent<BuildingMarketDialog>();
    dialog->commonDialogBG = bg;
    dialog->building = &market;
    // The callbacks capture the dialog rather than its pages, so they can be handed over before
    // the pages below exist.
    dialog->info = BuildingDialogHeader(o, dialog, [dialog] { dialog->ShowUpgrade(); }, [dialog] { dialog->ShowMarketPage(); },
                                        "BUTTON_MARKET");
    dialog->market = BuildMarketPage(o);
    dialog->upgradeBlock = BuildingDialogUpgradePage(o, market, dialog, dialog->info);
    // Works on the upgrade page itself, so that page has to be built first.
    SetupRoomBonusCards<BuildingMarketBonusView>(*dialog->upgradeBlock, "UI/Market", 3);
    BuildingDialogCloseButton(o, dialog);
    // Connects the market's room to the page, through which it restocks, saves and restores the
    // goods. If the building has no market room, the dialog is still built but its page stays
    // unconnected.
    if (market.marketRoom)
        market.marketRoom->dialog = Handle<IBuildingMarketPage>(dialog->market, *dialog->market);
    return dialog;
}
