// The market's dialog: the shelf of six over the scales, whose two pans of two cells each hang
// from the beam's ends, left the market's and right the player's (each marked with whose it is),
// and the trade button below.
#include <string>

#include "engine/ui_builder.h"
#include "frame/ui/UiStyle.h"
#include "items/CellControllerMarket.h"
#include "items/screens/FadingMark.h"
#include "items/screens/ItemScene.h"
#include "village/Building.h"
#include "village/screens/BuildingDialogParts.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingMarketCells.h"
#include "village/screens/BuildingMarketDialog.h"
#include "village/screens/BuildingMarketPage.h"
#include "village/screens/BuildingMarketScales.h"
#include "village/screens/RoomBonusCards.h"
#include "village/screens/RoomsScene.h"
#include "village/screens/VorlinFaces.h"

using namespace eng;

namespace {

constexpr float kShelfCell = 84;
constexpr float kPanX = 174;
constexpr float kPanY = -4;
// How far the beam's ends leave level in the scales' tilted pictures, and where a pan's picture
// (strings from the beam's end, dish, weight plate) and its weight lie from the pan's cells.
constexpr float kTilt = 30;
constexpr float kPanPictureY = -19;
constexpr float kWeightY = -87;
// On the plate, whose pan it is on the left and the weight on the right.
constexpr float kOwnerX = -40;
constexpr float kWeightX = 20;

MarketScalesState* ScalesPicture(GameObject* parent, const char* name, const char* picture, float tilt) {
    Image* image = ui::Picture(parent, name, {0, 0}, {560, 250}, picture);
    GameObject* o = image->gameObject();
    auto* state = o->AddComponent<MarketScalesState>();
    state->tilt = tilt;
    state->leftValue = ui::Text(o, "Left", {-kPanX + kWeightX, kPanY + kWeightY - tilt}, {80, 44}, "0", 30, style::kInk);
    state->leftValue->SetBold(true);
    state->rightValue = ui::Text(o, "Right", {kPanX + kWeightX, kPanY + kWeightY + tilt}, {80, 44}, "0", 30, style::kInk);
    state->rightValue->SetBold(true);
    return state;
}

FadingMark* Mark(GameObject* cell, const char* name, const char* picture, float seconds) {
    Image* image = ui::Picture(cell, name, {0, 0}, {kShelfCell, kShelfCell}, picture);
    auto* mark = cell->AddComponent<FadingMark>();
    mark->seconds = seconds;
    mark->Initialize(image);
    return mark;
}

CellControllerMarket* MarketCell(GameObject* parent, const std::string& name, Vec2 at, CellTypes type, bool withRequirement) {
    auto* cell = MakeCell<CellControllerMarket>(parent, name, at, type, CellStates::FREE, withRequirement, kShelfCell);
    cell->refusedMark = Mark(cell->gameObject(), "Refused", "UI/Cells/CellRefused", 1.2f);
    cell->hintMark = Mark(cell->gameObject(), "Hint", "UI/Cells/CellHint", 1.2f);
    return cell;
}

// Whose pan it is, beside its weight: the market's stall or a Vorlin.
void Owner(GameObject* pan, const std::string& picture) {
    GameObject* o = ui::Picture(pan, "Owner", {kOwnerX, kWeightY}, {44, 44}, "UI/Market/OwnerDisc")->gameObject();
    ui::Picture(o, "Picture", {0, 1}, {32, 32}, picture)->preserveAspect = true;
}

template <class Group>
Group* Pan(GameObject* parent, const char* name, float x, CellTypes type, const std::string& owner) {
    GameObject* o = ui::Node(parent, name, {x, kPanY}, {200, 100});
    ui::Picture(o, "Pan", {0, kPanPictureY}, {200, 184}, "UI/Market/Pan");
    Owner(o, owner);
    auto* group = o->AddComponent<Group>();
    for (int i = 0; i < 2; ++i) group->cells.push_back(MarketCell(o, "Cell" + std::to_string(i), {(i - 0.5f) * 92, 0}, type, false));
    return group;
}

BuildingMarketPage* BuildMarketPage(GameObject* root) {
    GameObject* p = ui::Node(root, "Market", kBuildingPageAt, kBuildingPageSize);
    auto* page = p->AddComponent<BuildingMarketPage>();
    GameObject* shelf = ui::Node(p, "Shelf", {0, 104}, {600, 120});
    ui::Picture(shelf, "Board", {0, 0}, {600, 120}, "UI/Market/Shelf");
    page->availableCells = shelf->AddComponent<BuildingMarketAvailableCells>();
    for (int i = 0; i < 6; ++i)
        page->availableCells->cells.push_back(MarketCell(shelf, "Cell" + std::to_string(i), {(i - 2.5f) * 94, 4}, CellTypes::Market, true));
    GameObject* scalesObject = ui::Node(p, "Scales", {0, -54}, {560, 250});
    auto* view = scalesObject->AddComponent<BuildingMarketScalesView>();
    view->states = scalesObject->AddComponent<MarketScalesStates>();
    page->scales = scalesObject->AddComponent<BuildingMarketScales>();
    // The pans first: the beam is drawn over the strings' tops, the weights over the plates.
    page->tradingCells = Pan<BuildingMarketTradingCells>(scalesObject, "MarketPan", -kPanX, CellTypes::Market, "Buildings/MARKET/Level1");
    page->playerCells =
        Pan<BuildingMarketPlayerCells>(scalesObject, "PlayerPan", kPanX, CellTypes::MarketPlayer, VorlinFace(TrollTypes::FINDER, false));
    view->states->stateLeft = ScalesPicture(scalesObject, "StateLeft", "UI/Market/ScalesLeft", kTilt);
    view->states->stateEqual = ScalesPicture(scalesObject, "StateEqual", "UI/Market/ScalesEqual", 0);
    view->states->stateRight = ScalesPicture(scalesObject, "StateRight", "UI/Market/ScalesRight", -kTilt);
    view->states->leftPan = page->tradingCells->gameObject();
    view->states->rightPan = page->playerCells->gameObject();
    view->states->panY = kPanY;
    // The trade's sign, over the goods now on the player's pan.
    GameObject* playerPan = page->playerCells->gameObject();
    auto* deal = playerPan->AddComponent<FadingMark>();
    deal->seconds = 1.4f;
    deal->grow = 1.15f;
    deal->Initialize(ui::Picture(playerPan, "Deal", {0, 4}, {220, 124}, "UI/Market/Deal"));
    page->dealMark = deal;
    view->imageButtonActive = "UI/Market/ButtonTradeActive";
    view->imageButtonPassive = "UI/Market/ButtonTradePassive";
    view->buttonTrade = style::KeyButton(p, "ButtonTrade", {0, -206}, {206, 70}, view->imageButtonPassive, "BUTTON_SELL", 28,
                                         [page] { page->Trade(); });
    p->SetActive(false);
    return page;
}

}  // namespace

BuildingMarketDialog* BuildMarketDialog(GameObject* canvas, Building& market, CommonDialogBG* bg) {
    GameObject* o = BuildingDialogRoot(canvas, "BuildingMarket");
    auto* dialog = o->AddComponent<BuildingMarketDialog>();
    dialog->commonDialogBG = bg;
    dialog->building = &market;
    dialog->info = BuildingDialogHeader(o, dialog, [dialog] { dialog->ShowUpgrade(); }, [dialog] { dialog->ShowMarketPage(); },
                                        "BUTTON_MARKET");
    dialog->market = BuildMarketPage(o);
    dialog->upgradeBlock = BuildingDialogUpgradePage(o, market, dialog, dialog->info);
    SetupRoomBonusCards<BuildingMarketBonusView>(*dialog->upgradeBlock, "UI/Market", 3);
    BuildingDialogCloseButton(o, dialog);
    if (market.marketRoom)
        market.marketRoom->dialog = Handle<IBuildingMarketPage>(dialog->market, *dialog->market);
    return dialog;
}
