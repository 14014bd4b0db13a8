/*
 * Builds the unit panel's node tree and wires its components together. BuildTrollPanel makes the
 * root, then Card adds one card per Vorlin type, and Card in turn calls Bag for the matching bag
 * beside it. Buttons capture plain pointers to components in the same tree, so these must live as
 * long as the buttons do. Nothing here binds a card to a Vorlin beyond setting its kind;
 * TrollPanel::Initialize is a separate, later step.
 */
#include "units/screens/TrollPanelScene.h"

#include <algorithm>
#include <string>

#include "engine/ui_builder.h"
#include "frame/ui/DialogScreen.h"
#include "frame/ui/UiStyle.h"
#include "units/CellControllerTrollInventory.h"
#include "items/screens/ItemScene.h"
#include "units/screens/TrollPanel.h"
#include "units/screens/TrollPanelExchange.h"
#include "units/screens/TrollPanelTroll.h"
#include "units/kinds/TrollTypes.h"
#include "village/screens/AttentionMarkerView.h"
#include "village/screens/BuildingCitizenInventory.h"
#include "village/screens/BuildingParameterView.h"
#include "village/screens/UiImageChanger.h"

using namespace eng;

namespace {
constexpr Vec2 kCard{300, 112};
// The cards' column on the left edge, clear of the HUD's top and bottom rows.
constexpr float kColumnX = -640 + kCard.x / 2 + 6;
constexpr float kTopY = 200;
// Cards are 112 high, so a step of 116 leaves a gap of 4: the four rows are centred at 200, 84,
// -32 and -148.
constexpr float kStepY = 116;
// Steps a card can show: more than any Vorlin has in a turn.
constexpr int kFeet = 8;
// Two pages of six; the 6 in Bag's loop splits them, so a larger count needs a new layout there.
constexpr int kBagCells = 12;
constexpr Vec2 kBag{420, 236};

// Top to bottom on screen. The first one is also the card TrollPanelTrolls::Initialize makes
// current by default.
constexpr TrollTypes kOrder[] = {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS};

// The value starts right of its icon; `valueWidth` is what it may take.
BuildingParameterView* Stat(GameObject* parent, const std::string& name, Vec2 at, const char* icon, float valueWidth) {
    GameObject* o = ui::Node(parent, name, at, {80, 30});
    ui::Picture(o, "Icon", {-26, 0}, {26, 26}, icon);
    auto* view = o->AddComponent<BuildingParameterView>();
    // Centring the text at -13 plus half its width pins its left edge at -13, where the icon ends
    // (-26 + 13). A width of 62 gives a centre of 18 and a span of -13 to 49.
    view->text = ui::Text(o, "Value", {-13 + valueWidth / 2, 0}, {valueWidth, 28}, "", 20, style::kInk, TextAlign::Left);
    view->text->SetBold(true);
    view->effectPicture = ui::Picture(o, "Effect", {-40, 11}, {14, 14}, "UI/Village/Effect");
    view->effectPicture->gameObject()->SetActive(false);
    view->timeLostEffectView = ui::Text(o, "Turns", {-40, -10}, {22, 16}, "", 12, style::kInk);
    return view;
}

TrollInfographicImage* Status(GameObject* parent, const char* name, Vec2 at) {
    Image* picture = ui::Picture(parent, name, at, {24, 24}, std::string("UI/Panel/Status") + name);
    auto* status = picture->gameObject()->AddComponent<TrollInfographicImage>();
    status->picture = picture;
    return status;
}

BuildingCitizenInventory* Bag(GameObject* screen, TrollPanelTroll* card, TrollPanel* panel, float y) {
    // Cutting four letters turns "CardWarrior" into "BagWarrior", so card names must keep their
    // "Card" prefix. The bag's centre x is -484 + 150 + 8 + 210 = -116, which puts its left edge 8
    // right of the card.
    GameObject* o = ui::Node(screen, std::string("Bag") + card->gameObject()->name().substr(4), {kColumnX + kCard.x / 2 + 8 + kBag.x / 2, y}, kBag);
    style::Backdrop(o, "Bg", {0, 0}, kBag, "UI/Panel/BagBg");
    auto* inventory = o->AddComponent<BuildingCitizenInventory>();
    auto* tabs = o->AddComponent<BuildingCitizenBagTabSwitcher>();
    inventory->tabs = tabs;
    tabs->tab1 = ui::Node(o, "Tab1", {0, 6}, {300, 200});
    tabs->tab2 = ui::Node(o, "Tab2", {0, 6}, {300, 200});
    // The exchange's tap targets lie over the cells, one per slot.
    GameObject* ex = ui::Node(o, "Exchange", {0, 0}, kBag);
    auto* exchange = ex->AddComponent<TrollPanelExchange>();
    exchange->panel = panel;
    for (int i = 0; i < kBagCells; ++i) {
        GameObject* tab = i < 6 ? tabs->tab1 : tabs->tab2;
        const int k = i % 6;
        // Three columns by two rows on each page. Slot 10 goes to the second page with k 4: middle
        // column, lower row, at (0, -48).
        const Vec2 at{(k % 3 - 1) * 96.f, k < 3 ? 48.f : -48.f};
        auto* cell = MakeCell<CellControllerTrollInventory>(tab, "Cell" + std::to_string(i), at, CellTypes::Troll,
                                                            CellStates::FREE, false, 88);
        cell->cellType = CellTypes::Inventory;
        cell->index = i;
        inventory->cells.push_back(cell);
        // A child of the cell, so it turns with the page. The click is added afterwards because it
        // needs the component that sits on this button.
        Button* hit = style::HiddenButton(cell->gameObject(), "Give", {0, 0}, {88, 88}, {});
        auto* give = hit->gameObject()->AddComponent<TrollPanelExchangeCell>();
        give->numCell = i;
        give->exchange = exchange;
        hit->AddOnClick([give] { give->OnRelease(); });
        // Listed here so that the exchange's Show and Hide switch the target; hidden, it leaves
        // taps to the cell below.
        exchange->tabs.push_back(hit->gameObject());
    }
    style::IconButton(o, "Left", {-182, 6}, {48, 48}, "UI/Book/ArrowLeft", [tabs] { tabs->Left(); });
    style::IconButton(o, "Right", {182, 6}, {48, 48}, "UI/Book/ArrowRight", [tabs] { tabs->Right(); });
    tabs->label = ui::Text(o, "Page", {182, -52}, {60, 28}, "1/2", 18, style::kInk);
    // Closes through the panel, which also clears isInventoryOpen; hiding the bag alone would
    // leave it marked open.
    style::IconButton(o, "Close", {kBag.x / 2 - 22, kBag.y / 2 - 22}, {48, 48}, "UI/Icons/Close",
                      [panel] { panel->CloseInventory(); });
    // The receiver, above the bag.
    GameObject* strip = ui::Node(ex, "Receiver", {0, kBag.y / 2 + 34}, {200, 64});
    ui::Picture(strip, "Bg", {0, 0}, {200, 64}, "UI/Panel/ExchangeStrip");
    ui::Picture(strip, "Arrow", {-36, 0}, {56, 36}, "UI/Panel/ExchangeArrow");
    exchange->receiverFace = ui::Picture(strip, "Face", {40, 0}, {56, 56}, "");
    exchange->receiverFace->preserveAspect = true;
    exchange->tabs.push_back(strip);
    card->exchange = exchange;
    // Runs once every target and the strip are in the list, since Hide switches off only what is
    // listed.
    exchange->Hide();
    o->SetActive(false);
    return inventory;
}

TrollPanelTroll* Card(GameObject* root, TrollPanel* panel, TrollTypes kind, int row) {
    const std::string name = std::string("Card") + (kind == TrollTypes::WARRIOR ? "Warrior" : kind == TrollTypes::SCOUT ? "Scout"
                                                                          : kind == TrollTypes::PRINCESS ? "Princess" : "Finder");
    const float y = kTopY - kStepY * static_cast<float>(row);
    GameObject* o = ui::Node(root, name, {kColumnX, y}, kCard);
    auto* card = o->AddComponent<TrollPanelTroll>();
    card->trollKind = kind;
    Button* tap = style::HiddenButton(o, "Tap", {0, 0}, kCard, [card] { card->OnTap(); });
    ui::Picture(tap->gameObject(), "Bg", {0, 0}, kCard, "UI/Panel/Card");
    card->selection = ui::Picture(o, "Selected", {0, 0}, kCard, "UI/Panel/CardSelected")->gameObject();

    // The portrait takes food and potions dropped on it.
    card->cell = MakeCell<CellControllerTroll>(o, "Portrait", {-96, 4}, CellTypes::Troll, CellStates::BLOCKED, false, 96);
    auto* face = o->AddComponent<TrollPanelTrollFace>();
    // Made after the face component, because the call is given the address of its faceImage.
    face->imageChanger = MakeCrossFade(card->cell->gameObject(), "Face", {0, 0}, {88, 88}, &face->faceImage);
    card->face = face;

    auto* info = o->AddComponent<TrollPanelInfographics>();
    info->torch = Status(o, "Torch", {-40, 40});
    info->web = Status(o, "Web", {-40, 40});
    info->poison = Status(o, "Poison", {-40, 14});
    info->antiWeb = Status(o, "AntiWeb", {-40, -12});
    info->ice = Status(o, "Ice", {-40, -38});
    card->infographics = info;

    GameObject* props = ui::Node(o, "Properties", {40, 0}, {200, 100});
    auto* properties = props->AddComponent<TrollPanelTrollProperties>();
    // Health reads "10/10"; attack and defence take two digits, which leaves the bag's count
    // room for "12/12" inside the card's inner border.
    properties->health = Stat(props, "Health", {-30, 32}, "UI/Book/Health", 62);
    // Health's 62 is the widest that fits: its text ends at -30 - 13 + 62 = 19, exactly where the
    // attack icon begins (58 - 26 - 13).
    properties->attack = Stat(props, "Attack", {58, 32}, "UI/Book/Attack", 32);
    properties->defend = Stat(props, "Defend", {-30, 2}, "UI/Book/Defence", 32);
    // Opens the bag of the panel's current card, whichever that is, after the HUD check.
    Button* bag = style::IconButton(props, "ButtonBag", {8, 2}, {34, 34}, "UI/Panel/Bag", [panel] { panel->OpenInventory(); });
    card->buttonBag = bag->gameObject();
    auto* indicator = props->AddComponent<TrollPanelBagIndicator>();
    indicator->text = ui::Text(props, "BagCount", {59, 2}, {64, 28}, "0/6", 18, style::kInk, TextAlign::Left);
    indicator->text->SetBold(true);
    properties->bagIndicator = indicator;
    card->properties = properties;

    card->buttonHouse = style::KeyButton(o, "ButtonHouse", {50, 12}, {170, 56}, "UI/Buttons/WoodSmall", "BUTTON_HOUSE", 22,
                                         [card] { card->OpenHouse(); })
                            ->gameObject();

    auto* power = o->AddComponent<TrollPanelPower>();
    power->spriteFull = "UI/Panel/FootFull";
    power->spriteEmpty = "UI/Panel/FootEmpty";
    // The last foot is centred at -18 + 21 * 7 = 129 and ends at 139, inside the card's edge at
    // 150.
    for (int i = 0; i < kFeet; ++i)
        power->foots.push_back(ui::Picture(o, "Foot" + std::to_string(i), {-18 + 21.f * i, -38}, {20, 20}, power->spriteEmpty));
    card->power = power;

    GameObject* bubble = ui::Node(o, "Message", {-52, 48}, {48, 42});
    card->message = bubble->AddComponent<BuildingCitizenMessageView>();
    card->message->bgImage = ui::Picture(bubble, "Bubble", {0, 0}, {48, 42}, "UI/Village/Bubble");
    card->message->messageImage = ui::Picture(bubble, "Mood", {0, 4}, {26, 26}, "UI/House/MoodGood");

    Image* badge = ui::Picture(o, "Attention", {kCard.x / 2 - 14, kCard.y / 2 - 14}, {34, 34}, "UI/Hud/Badge");
    card->attentionMarkerView = badge->gameObject()->AddComponent<AttentionMarkerView>();
    card->attentionMarkerView->image = badge;

    // The bag is taller than a card, so the outer rows are pulled in: 200 becomes 140 and -148
    // becomes -120. At 140 the receiver strip's top is 140 + 152 + 32 = 324, under the root's top
    // at 360.
    card->inventory = Bag(root, card, panel, std::clamp(y, -120.0f, 140.0f));
    return card;
}
}  // namespace

TrollPanel* BuildTrollPanel(GameObject* screen) {
    GameObject* root = ui::Node(screen, "TrollPanel", {0, 0}, {1280, 720});
    auto* panel = root->AddComponent<TrollPanel>();
    auto* trolls = root->AddComponent<TrollPanelTrolls>();
    panel->trolls = trolls;
    panel->owner = screen->GetComponent<DialogScreen>();
    int row = 0;
    for (TrollTypes kind : kOrder) trolls->trolls.push_back(Card(root, panel, kind, row++));
    return panel;
}
