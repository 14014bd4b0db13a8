/*
 * Builds the village screen and the dialogs of the houses, the wall and the Tree as object trees,
 * wiring components together by plain pointers. The village screen gets one figure per entry of
 * kPlaces, and LinkBuildingTouches later finds those figures by name to give each its dialog. Each
 * dialog starts from DialogRoot, then gets a header, its pages and the close button, in that
 * order, because the pages need the header's info. The functions at the end lend the same parts to
 * dialogs built elsewhere. Roots and pages start hidden.
 */
#include "village/screens/VillageScene.h"

#include <string>
#include <vector>

#include "engine/ui_builder.h"
#include "frame/ui/CommonDialogBG.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/ui/UiStyle.h"
#include "units/CellControllerTrollInventory.h"
#include "items/CellControllerUpgrade.h"
#include "items/screens/FindMenu.h"
#include "items/screens/ItemScene.h"
#include "localisation/LSM.h"
#include "localisation/kinds/LocalStrings.h"
#include "village/Building.h"
#include "village/screens/BuildingCitizenInventory.h"
#include "village/screens/BuildingDialogParts.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingFarmDialog.h"
#include "village/screens/BuildingMarketDialog.h"
#include "village/screens/BuildingWorkshopDialog.h"
#include "village/screens/BuildingParameterView.h"
#include "village/screens/BuildingTreeDialog.h"
#include "village/screens/HiddenUnderMessage.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/BuildingView.h"
#include "village/screens/BuildingWallDialog.h"
#include "village/Village.h"
#include "village/screens/VillageScreen.h"
#include "village/screens/VorlinFaces.h"

using namespace eng;

namespace {

const Color kInk = style::kInk;
const Color kCream = style::kCream;

// The string is both the picture folder and the figure's object name. LinkBuildingTouches looks
// figures up by the same words, so a change here has to be made there too.
const char* Folder(BuildingTypes type) {
    switch (type) {
        case BuildingTypes::FINDERS: return "FINDERS";
        case BuildingTypes::SCOUTS: return "SCOUTS";
        case BuildingTypes::BARRACKS: return "BARRACKS";
        case BuildingTypes::PRINCESS: return "PRINCESS";
        case BuildingTypes::FARM: return "FARM";
        case BuildingTypes::WORKSHOP: return "WORKSHOP";
        case BuildingTypes::MARKET: return "MARKET";
        case BuildingTypes::TREE: return "TREE";
        case BuildingTypes::WALL: return "WALL";
    }
    // Reached just by a value outside the cases above; it still yields a usable folder.
    return "FINDERS";
}

// Where each figure stands on the village screen and how large it is drawn: the Tree in the
// middle, the four houses behind it, the rooms in front, all clear of the HUD's rows.
// `pictures` is the number of levels drawn, 0 to the building's highest.
struct Place {
    BuildingTypes type;
    Vec2 at, size;
    int pictures;
    // The attention badge's centre, in parts of the size from the figure's centre: over the
    // roof's right side, or clear of the chimney for the workshop.
    Vec2 badge{0.3f, 0.36f};
};
// Figures are built in this order, so a later one is drawn over an earlier one where they meet. An
// entry without a badge takes the default of Place. The workshop's own badge, -0.04 and 0.24 of
// 204, lands about 8 left of and 49 above the figure's centre.
constexpr Place kPlaces[] = {
    {BuildingTypes::BARRACKS, {-250, 150}, {188, 188}, 5}, {BuildingTypes::SCOUTS, {250, 150}, {188, 188}, 5},
    {BuildingTypes::FINDERS, {-455, 100}, {196, 196}, 5},  {BuildingTypes::PRINCESS, {455, 100}, {196, 196}, 4},
    {BuildingTypes::TREE, {0, 92}, {276, 322}, 4},         {BuildingTypes::WORKSHOP, {-430, -118}, {204, 204}, 4, {-0.04f, 0.24f}},
    {BuildingTypes::MARKET, {-160, -128}, {230, 204}, 3},  {BuildingTypes::FARM, {120, -136}, {272, 190}, 4},
    {BuildingTypes::WALL, {462, -132}, {336, 105}, 5},
};

// The last level is included: a maxLevel of 3 gives four paths, Level0 to Level3, so a level can
// serve directly as the index.
std::vector<std::string> LevelPictures(BuildingTypes type, int maxLevel) {
    std::vector<std::string> pictures;
    for (int l = 0; l <= maxLevel; ++l) pictures.push_back(std::string("Buildings/") + Folder(type) + "/Level" + std::to_string(l));
    return pictures;
}

// Five badges, for levels 0 to 4; a building with a higher level would need another picture here.
std::vector<std::string> BadgePictures() {
    std::vector<std::string> pictures;
    for (int l = 0; l <= 4; ++l) pictures.push_back("UI/Village/Level" + std::to_string(l));
    return pictures;
}

// Used for the dialog header and for the upgrade cards, at different sizes. It shows level 0 until
// the view is told otherwise.
BuildingLevelView* LevelBadge(GameObject* parent, Vec2 at, float size) {
    Image* image = ui::Picture(parent, "Level", at, {size, size}, "UI/Village/Level0");
    auto* view = image->gameObject()->AddComponent<BuildingLevelView>();
    view->image = image;
    view->pictures = BadgePictures();
    return view;
}

// The object is named after the last part of the picture's path, so "Buildings/FARM/Smoke" would
// give "Smoke". The decoration is as large as the figure and centred on it, so its picture must be
// drawn to the same frame.
void AddDecoration(GameObject* figure, const std::string& picture, Vec2 size, int minLevel, int maxLevel, bool atHome) {
    Image* image = ui::Picture(figure, picture.substr(picture.rfind('/') + 1), {0, 0}, size, picture);
    auto* d = image->gameObject()->AddComponent<BuildingAnimation>();
    d->minLevel = minLevel;
    d->maxLevel = maxLevel;
    d->isNeedTrollAtHome = atHome;
}

// The figure's root carries the view and the touch, its child "Main" the picture and the button.
// The building is kept by pointer in several components, so it has to outlive the screen.
void BuildFigure(GameObject* screen, Building& building, const Place& p) {
    GameObject* o = ui::Node(screen, Folder(p.type), p.at, p.size);
    auto* view = o->AddComponent<BuildingView>();
    view->building = &building;
    // The count includes level 0, so 5 pictures mean a highest level of 4.
    const int maxLevel = p.pictures - 1;
    view->spritesForLevels = LevelPictures(p.type, maxLevel);
    // The upgrade set is a copy of the normal one, so both show the same picture for a level.
    view->spritesUpgradeForLevels = view->spritesForLevels;
    Image* picture = ui::Picture(o, "Main", {0, 0}, p.size, view->spritesForLevels[0]);
    // The button sits on this picture, which therefore has to accept touches; the click is passed
    // to the BuildingTouch on the root.
    picture->raycastTarget = true;
    view->mainImage = picture;
    auto* touch = o->AddComponent<BuildingTouch>();
    picture->gameObject()->AddComponent<Button>()->AddOnClick([touch] { touch->OnTouch(); });
    // Decorations: smoke and lit windows while the Vorlin is home, from the first rebuilt level.
    if (building.livingRoom) {
        // The controller goes on the figure's root, the parent of the decorations added below, and
        // the building gets a handle to it.
        auto* decorations = o->AddComponent<BuildingAnimationController>();
        decorations->building = &building;
        building.animationController = Handle<IBuildingView>(decorations);
        AddDecoration(o, std::string("Buildings/") + Folder(p.type) + "/Windows", p.size, 1, maxLevel, true);
        AddDecoration(o, std::string("Buildings/") + Folder(p.type) + "/Smoke", p.size, 1, maxLevel, true);
        // The face hangs at the figure's lower left: for a figure of 196 that is about 71 left of
        // and 59 below the centre. Its picture starts empty, and the view holds one face for a
        // living and one for a dead Vorlin.
        Image* face = ui::Picture(o, "Face", {-p.size.x * 0.36f, -p.size.y * 0.3f}, {66, 66}, "");
        auto* home = face->gameObject()->AddComponent<TrollAtHomeView>();
        home->face = face;
        home->house = &building;
        home->faceAlive = VorlinFace(building.livingRoom->trollKind, false);
        home->faceDead = VorlinFace(building.livingRoom->trollKind, true);
        view->trollAtHomeView = home;
    } else if (p.type == BuildingTypes::WORKSHOP) {
        // The workshop has no livingRoom, so its smoke is not tied to anyone being home and is set
        // to start at level 2 instead of 1.
        auto* decorations = o->AddComponent<BuildingAnimationController>();
        decorations->building = &building;
        building.animationController = Handle<IBuildingView>(decorations);
        AddDecoration(o, "Buildings/WORKSHOP/Smoke", p.size, 2, maxLevel, false);
    }
    // Made after the picture and the decorations so that it is drawn over them. With the default
    // badge on a figure of 188 the centre lies about 56 right and 68 up.
    Image* badge = ui::Picture(o, "Attention", {p.size.x * p.badge.x, p.size.y * p.badge.y}, {52, 52}, "UI/Village/Attention");
    view->attentionMarker = badge->gameObject()->AddComponent<AttentionMarkerView>();
    view->attentionMarker->image = badge;
    // Through this handle other code gets at the figure; VillageDestroyInfo, for one, asks it for
    // the current sprite.
    building.buildingView = Handle<IBuildingView>(view);
    o->SetActive(false);
}

// ---- dialogs

constexpr Vec2 kWindow{960, 504};
// Window, ribbon, header, pages and close button all add this offset, so the whole dialog moves
// with it. The ribbon node and the title both stand at kWindowY + 193, which is 205, and must be
// moved together.
constexpr float kWindowY = 12;
// The header's column on the left and the page's area on the right.
constexpr float kHeaderX = -300;
// A page is 600 wide, so it runs from -150 to 450 and stays inside the window's right edge at 480.
constexpr float kPageX = 150;
// The house's bag and the out panel in its place, on the citizen page.
constexpr Vec2 kBagAt{-30, -114};
// Bag and out panel share both constants, so one covers the other's place exactly.
constexpr Vec2 kBagSize{486, 200};

// Children are drawn in the order they are made: the darkened village first, then the window, and
// whatever the caller adds on top. The root is returned hidden.
GameObject* DialogRoot(GameObject* canvas, const char* name) {
    GameObject* o = ui::Node(canvas, name, {0, 0}, {1280, 720});
    // The village stays in sight behind the window, darkened.
    ui::Picture(o, "Village", {0, 0}, {1712, 963}, "UI/Village/Background", Color(0.45f, 0.42f, 0.38f, 1));
    style::Backdrop(o, "Window", {0, kWindowY}, kWindow, "UI/Dialog/Background");
    // The window's title ribbon, which a find's menu does not cover.
    ui::Node(o, "Ribbon", {0, kWindowY + 193}, {480, 60})->AddComponent<FindMenuKeepClear>();
    o->SetActive(false);
    return o;
}

// The dialog's type is a parameter so that the click can call CloseToVillage on whichever dialog
// class the caller holds. The dialog must live as long as its button.
template <class D>
void AddCloseButton(GameObject* o, D* dialog) {
    // Set 34 in from the window's top right corner: 480 - 34 = 446 across and 12 + 252 - 34 = 230
    // up.
    style::IconButton(o, "ButtonClose", {kWindow.x / 2 - 34, kWindowY + kWindow.y / 2 - 34}, {76, 76}, "UI/Icons/Close",
                      [dialog] { dialog->CloseToVillage(); });
}

// The header: name, picture with its level badge, and the page buttons below.
BuildingInfo* BuildHeader(GameObject* o, BuildingScreenDialog* dialog, std::function<void()> toUpgrade,
                          std::function<void()> toMain, bool withButtons) {
    // The callbacks are used just when withButtons is true, which is why the wall and the Tree may
    // pass nullptr for both.
    GameObject* h = ui::Node(o, "Info", {kHeaderX, kWindowY}, {340, 480});
    // Plate and page buttons stand clear of the ribbon above and the window's corner sprig below.
    ui::Picture(h, "Plate", {0, 28}, {256, 256}, "UI/Village/Plate");
    auto* info = h->AddComponent<BuildingInfo>();
    info->dialog = dialog;
    // On the window's ribbon, in the middle.
    info->title = ui::Text(o, "Title", {0, kWindowY + 193}, {400, 46}, "", 30, kInk);
    info->title->SetBold(true);
    auto* image = h->AddComponent<BuildingImage>();
    // MakeCrossFade writes its front picture into imageMain, so the image and its changer work on
    // the same picture.
    image->imageChanger = MakeCrossFade(h, "Picture", {0, 26}, {212, 212}, &image->imageMain);
    info->mainImage = image;
    auto* block = h->AddComponent<BuildingInfoUpgradeBlock>();
    block->level = LevelBadge(h, {98, 128}, 68);
    info->upgradeBlock = block;
    // The upgrade button, the main page button and the top-level label share one spot, (0, -146),
    // so they would cover each other if shown together.
    if (withButtons) {
        block->buttonUpgrade = style::KeyButton(h, "ButtonUpgrade", {0, -146}, {250, 64}, "UI/Village/ButtonUpgrade",
                                                "BUTTON_UPGRADE", 26, std::move(toUpgrade));
        block->buttonUpgradeActive = "UI/Village/ButtonUpgrade";
        block->buttonUpgradeInactive = "UI/Village/ButtonUpgradeInactive";
        block->buttonMainPage = style::KeyButton(h, "ButtonMainPage", {0, -146}, {250, 64}, "UI/Buttons/WoodSmall",
                                                 "BUTTON_HOUSE", 26, std::move(toMain));
        block->tMaxLevelReached = style::KeyText(h, "MaxLevel", {0, -146}, {300, 60}, "LABEL_MaxLevel", 26, kInk);
        block->tMaxLevelReached->SetBold(true);
    } else {
        // Without buttons the three pointers above are not filled in here, and the block is told
        // through this flag that its upgrade part is frozen.
        block->isFreezeUpgrade = true;
    }
    return info;
}

// One figure with its icon on the left and the value left-aligned beside it, so that it grows to
// the right as digits are added. The value stays blank until the view fills it.
BuildingParameterView* Stat(GameObject* parent, const std::string& name, Vec2 at, const char* icon, int fontSize = 26) {
    GameObject* o = ui::Node(parent, name, at, {120, 44});
    ui::Picture(o, "Icon", {-36, 0}, {40, 40}, icon);
    auto* view = o->AddComponent<BuildingParameterView>();
    view->text = ui::Text(o, "Value", {22, 0}, {80, 40}, "", fontSize, kInk, TextAlign::Left);
    view->text->SetBold(true);
    view->effectPicture = ui::Picture(o, "Effect", {-54, 16}, {22, 22}, "UI/Village/Effect");
    // The effect mark starts hidden, and the turns text beneath it starts empty.
    view->effectPicture->gameObject()->SetActive(false);
    view->timeLostEffectView = ui::Text(o, "Turns", {-54, -16}, {30, 22}, "", 16, kInk);
    return view;
}

// The frame, picture and level badge are the same for every building; the branch below picks the
// bonus view by what the building is.
BuildingUpgradeCurrentLevelView* Card(GameObject* parent, const std::string& name, Vec2 at, Building& building) {
    GameObject* o = ui::Node(parent, name, at, {214, 262});
    ui::Picture(o, "Bg", {0, 0}, {214, 262}, "UI/Village/Card");
    auto* card = o->AddComponent<BuildingUpgradeCurrentLevelView>();
    card->imageChanger = MakeCrossFade(o, "Picture", {0, 40}, {150, 150}, &card->buildingImage);
    card->gLevel = LevelBadge(o, {78, 100}, 52);
    // Tested first, so a building with a livingRoom gets the four stats whatever its type. They
    // stand in two columns, at -44 and 56, and use font size 24 instead of the default 26.
    if (building.livingRoom) {
        auto* bonus = o->AddComponent<LivingHouseUpgradeLevelBonus>();
        bonus->attack = Stat(o, "Attack", {-44, -62}, "UI/Book/Attack", 24);
        bonus->defence = Stat(o, "Defence", {56, -62}, "UI/Book/Defence", 24);
        bonus->health = Stat(o, "Health", {-44, -102}, "UI/Book/Health", 24);
        bonus->power = Stat(o, "Power", {56, -102}, "UI/Book/Power", 24);
        card->bonus = bonus;
    } else if (building.buildingType == BuildingTypes::WALL) {
        auto* bonus = o->AddComponent<BuildingWallBonusView>();
        ui::Picture(o, "Shield", {-24, -80}, {48, 48}, "UI/Book/Defence");
        bonus->textDefence = ui::Text(o, "Defence", {22, -80}, {60, 44}, "", 30, kInk, TextAlign::Left);
        bonus->textDefence->SetBold(true);
        card->bonus = bonus;
    } else {
        // A plain bonus that keeps the pointer set. For the farm and the market
        // SetupRoomBonusCards later puts the room's own view in its place.
        card->bonus = o->AddComponent<IBuildingUpgradeLevelBonus>();
    }
    return card;
}

// Holds two layouts in one place: Pages2 with the current and the next level side by side, and
// Pages1 with one card and a text. Both are filled for the same building, and Pages1 starts
// hidden.
BuildingUpgradeBlock* BuildUpgradePage(GameObject* o, Building& building, BuildingScreenDialog* dialog, BuildingInfo* info) {
    GameObject* p = ui::Node(o, "UpgradePage", {kPageX, kWindowY}, {600, 480});
    auto* page = p->AddComponent<BuildingUpgradeBlock>();
    page->dialog = dialog;
    page->info = info;
    page->isShowMaxPage = true;
    page->pages2 = ui::Node(p, "Pages2", {0, 30}, {600, 270});
    page->curLevelView = Card(page->pages2, "Current", {-150, 0}, building);
    ui::Picture(page->pages2, "Arrow", {0, 0}, {64, 48}, "UI/Village/Arrow");
    page->nextLevelView = Card(page->pages2, "Next", {150, 0}, building);
    page->pages1 = ui::Node(p, "Pages1", {0, 30}, {600, 270});
    // Stands at the same spot as the current card of Pages2, so the left card keeps its place when
    // the layouts change over.
    page->curLevelView1Pages = Card(page->pages1, "Current", {-150, 0}, building);
    page->upgradeText = ui::Text(page->pages1, "Text", {130, 0}, {270, 260}, "", 24, kInk);
    page->pages1->SetActive(false);
    // Reaching the top, the two cards give way to the one slowly.
    page->smoothlyShowControlPage1 = page->pages1->AddComponent<SmoothlyShowControl>();
    page->smoothlyShowControlPage2 = page->pages2->AddComponent<SmoothlyShowControl>();
    // Sits on the page's object, not on either layout, so it does not depend on which of the two
    // is shown.
    page->upgradeAnimation = p->AddComponent<BuildingUpgradeAnimation>();
    page->upgradeAnimation->dialog = dialog;
    GameObject* row = ui::Node(p, "Cells", {0, -160}, {330, 110});
    ui::Picture(row, "Bg", {0, 0}, {344, 118}, "UI/Village/CellsBar");
    // The three cells are centred at -108, 0 and 108 on the bar and are made with a requirement,
    // unlike the bag's cells or the Tree's. The loop fills slots 0 to 2 of the cells, so its count
    // has to fit that container.
    page->inventory = row->AddComponent<BuildingUpgradeCells>();
    for (int i = 0; i < 3; ++i)
        page->inventory->cells[static_cast<size_t>(i)] = MakeCell<CellControllerUpgrade>(
            row, "Cell" + std::to_string(i), {(i - 1) * 108.f, 0}, CellTypes::Upgrade, CellStates::FREE, true);
    p->SetActive(false);
    return page;
}

// Any kind without a case of its own gets the finder's line.
LocalStrings IsOutKey(TrollTypes kind) {
    switch (kind) {
        case TrollTypes::WARRIOR: return LocalStrings::LABEL_WarriorIsOut;
        case TrollTypes::SCOUT: return LocalStrings::LABEL_ScoutIsOut;
        case TrollTypes::PRINCESS: return LocalStrings::LABEL_PrincessIsOut;
        default: return LocalStrings::LABEL_FinderIsOut;
    }
}

// One slot per perk of the kind that has the most, in a row under the stats; a tap tells what the
// perk does.
constexpr int kPerkSlots = 5;

// Slot i is centred at (i - 2) * 64, so five slots run from -128 to 128 with 4 between neighbours.
// With kPerkSlots changed the 2 has to change too, or the row is no longer centred.
BuildingCitizenPerks* BuildPerkRow(GameObject* page) {
    GameObject* row = ui::Node(page, "Perks", {118, 32}, {330, 64});
    auto* perks = row->AddComponent<BuildingCitizenPerks>();
    std::vector<std::string> levels;
    // Five pictures, for levels 0 to 4; each slot gets the whole list and starts with the first.
    for (int l = 0; l <= 4; ++l) levels.push_back("UI/Village/PerkLevel" + std::to_string(l));
    for (int i = 0; i < kPerkSlots; ++i) {
        Image* bg = ui::Picture(row, "Perk" + std::to_string(i), {(i - 2) * 64.f, 0}, {60, 60}, "UI/Village/PerkSlot");
        // The slot's background is what takes the tap, as the button is added to its object.
        bg->raycastTarget = true;
        GameObject* slot = bg->gameObject();
        auto* perk = slot->AddComponent<BuildingCitizenPerk>();
        // Stands in until the slot is given a perk.
        perk->actionImage = ui::Picture(slot, "Action", {0, 2}, {48, 48}, "Actions/None");
        perk->levelRequImage = ui::Picture(slot, "Level", {21, -19}, {26, 26}, levels[0]);
        perk->spritesLevel = levels;
        slot->AddComponent<Button>()->AddOnClick([perk] { perk->ShowDescription(); });
        perks->perks.push_back(perk);
    }
    return perks;
}

// The house must have a livingRoom: its trollKind is read below without a check. The page's parts
// also point at each other, since the out panel is given the citizen block, the header's info and
// the dialog.
BuildingCitizenBlock* BuildCitizenPage(GameObject* o, Building& house, BuildingLiveHouseDialog* dialog, BuildingInfo* info) {
    GameObject* p = ui::Node(o, "Citizen", {kPageX, kWindowY}, {600, 480});
    auto* citizen = p->AddComponent<BuildingCitizenBlock>();
    citizen->perks = BuildPerkRow(p);
    // The portrait is a cell: food and potions dropped on it are eaten.
    auto* props = p->AddComponent<BuildingCitizenProperties>();
    citizen->properties = props;
    ui::Picture(p, "PortraitBg", {-170, 78}, {180, 180}, "UI/Village/Portrait");
    // The cell is 150 wide and the face laid on it 136, so a rim of 7 is left all round. The face
    // is a child of the cell and moves with it.
    props->trollCell = MakeCell<CellControllerTroll>(p, "Portrait", {-170, 78}, CellTypes::Troll, CellStates::FREE, false, 150);
    props->trollImageChanger = MakeCrossFade(props->trollCell->gameObject(), "Face", {0, 0}, {136, 136}, &props->trollSprite);
    props->health = Stat(p, "Health", {20, 132}, "UI/Book/Health");
    props->attack = Stat(p, "Attack", {20, 86}, "UI/Book/Attack");
    props->defend = Stat(p, "Defend", {170, 86}, "UI/Book/Defence");
    props->power = Stat(p, "Power", {170, 132}, "UI/Book/Power");
    GameObject* bubble = ui::Node(p, "Message", {-78, 150}, {80, 70});
    props->message = bubble->AddComponent<BuildingCitizenMessageView>();
    props->message->bgImage = ui::Picture(bubble, "Bubble", {0, 0}, {80, 70}, "UI/Village/Bubble");
    props->message->messageImage = ui::Picture(bubble, "Mood", {0, 6}, {44, 44}, "UI/House/MoodGood");
    // The bag: two pages of six cells, on the parchment below the perks and clear of the right
    // sprig.
    GameObject* bag = ui::Node(p, "Bag", kBagAt, kBagSize);
    auto* inventory = bag->AddComponent<BuildingCitizenInventory>();
    // The bag keeps the dialog itself, as the out panel does below.
    inventory->dialog = dialog;
    citizen->inventory = inventory;
    // The bag fades in when a revived Vorlin is back home.
    inventory->smoothlyShowControl = bag->AddComponent<SmoothlyShowControl>();
    inventory->smoothlyShowControl->speed = 2;
    ui::Picture(bag, "Bg", {0, 0}, kBagSize, "UI/Village/BagBg");
    auto* tabs = bag->AddComponent<BuildingCitizenBagTabSwitcher>();
    inventory->tabs = tabs;
    tabs->tab1 = ui::Node(bag, "Tab1", {0, 2}, {300, 190});
    tabs->tab2 = ui::Node(bag, "Tab2", {0, 2}, {300, 190});
    // Cells 0 to 5 go on the first tab and 6 to 11 on the second, each in two rows of three. Cell
    // 10 has k = 4, which is the middle column, x = 0, of the lower row, y = -46.
    for (int i = 0; i < 12; ++i) {
        GameObject* tab = i < 6 ? tabs->tab1 : tabs->tab2;
        const int k = i % 6;
        auto* cell = MakeCell<CellControllerTrollInventory>(tab, "Cell" + std::to_string(i),
                                                            {(k % 3 - 1) * 96.f, k < 3 ? 46.f : -46.f}, CellTypes::Troll,
                                                            CellStates::FREE, false, 88);
        // Overrides the Troll type handed to MakeCell, so the cell ends up as Inventory and is
        // told apart from the portrait, which stays Troll.
        cell->cellType = CellTypes::Inventory;
        // Counts through both tabs, 0 to 11, and does not start again on the second.
        cell->index = i;
        inventory->cells.push_back(cell);
    }
    style::IconButton(bag, "Left", {-200, 8}, {56, 56}, "UI/Book/ArrowLeft", [tabs] { tabs->Left(); });
    style::IconButton(bag, "Right", {200, 8}, {56, 56}, "UI/Book/ArrowRight", [tabs] { tabs->Right(); });
    // A starting text that fits the first of the two tabs; the switcher holds the label so it can
    // change it.
    tabs->label = ui::Text(bag, "Page", {200, -58}, {70, 34}, "1/2", 22, kInk);
    // The out and dead panel, over the bag's place.
    GameObject* panel = ui::Node(p, "Out", kBagAt, kBagSize);
    // Made after the bag and so drawn over it. The panel serves two states, out and dead, with a
    // background, a text and a button for each.
    auto* out = panel->AddComponent<BuildingLiveHouseTrollIsOut>();
    citizen->trollIsOut = out;
    // The dead panel fades away as its Vorlin comes back.
    out->smoothlyShowControl = panel->AddComponent<SmoothlyShowControl>();
    out->smoothlyShowControl->speed = 2;
    out->bg = ui::Picture(panel, "Bg", {0, 0}, kBagSize, "UI/Village/PanelOut");
    out->bgIsOut = "UI/Village/PanelOut";
    out->bgIsDead = "UI/Village/PanelDead";
    out->info = info;
    out->citizen = citizen;
    out->dialog = dialog;
    // The line is chosen once, from the house's own kind, while the text for a dead Vorlin starts
    // empty and is left for the panel to fill.
    out->textTrollIsOut = style::KeyText(panel, "OutText", {0, 38}, {440, 100}, KeyName(IsOutKey(house.livingRoom->trollKind)).data(),
                                         26, kInk);
    out->textTrollIsDead = ui::Text(panel, "DeadText", {0, 38}, {440, 116}, "", 24, kCream);
    // Both buttons lie at (0, -56) and both texts at (0, 38), so just one of each pair can be
    // shown at a time.
    out->buttonFindTroll = style::KeyButton(panel, "ButtonFind", {0, -56}, {250, 64}, "UI/Buttons/WoodSmall", "BUTTON_FIND", 26,
                                            [out] { out->FindOnMap(); });
    out->buttonResTroll = style::KeyButton(panel, "ButtonResurrect", {0, -56}, {250, 64}, "UI/Buttons/Green",
                                           "BUTTON_RESURRECT", 26, [out] { out->Resurrect(); });
    panel->SetActive(false);
    // The out panel is hidden separately above, so showing the page again does not bring the panel
    // up with it.
    p->SetActive(false);
    return citizen;
}

}  // namespace

// The figures go under a node named "Buildings", a name LinkBuildingTouches relies on when it
// searches the screen. Each figure refers to its building by pointer, so the village must outlive
// the screen.
VillageScreen* BuildVillageScreen(GameObject* canvas, Village& village) {
    GameObject* o = ui::Node(canvas, "Village", {0, 0}, {1280, 720});
    ui::Picture(o, "Background", {0, 0}, {1712, 963}, "UI/Village/Background");
    GameObject* figures = ui::Node(o, "Buildings", {0, 0}, {1280, 720});
    for (const Place& p : kPlaces) BuildFigure(figures, village.GetBuilding(p.type), p);
    o->SetActive(false);
    return o->AddComponent<VillageScreen>();
}

// The header comes first, as both pages are given its info. Its lambdas hold just the dialog
// pointer and run on a tap, by which time the pages exist. The close button is made last and so
// lies over the pages.
BuildingLiveHouseDialog* BuildHouseDialog(GameObject* canvas, const char* name, Building& house, CommonDialogBG* bg) {
    GameObject* o = DialogRoot(canvas, name);
    auto* dialog = o->AddComponent<BuildingLiveHouseDialog>();
    dialog->commonDialogBG = bg;
    dialog->building = &house;
    dialog->info = BuildHeader(o, dialog, [dialog] { dialog->ShowUpgrade(); }, [dialog] { dialog->ShowInnerPages(); }, true);
    dialog->citizen = BuildCitizenPage(o, house, dialog, dialog->info);
    dialog->upgradeBlock = BuildUpgradePage(o, house, dialog, dialog->info);
    AddCloseButton(o, dialog);
    return dialog;
}

// With no page buttons in the header there is nothing to switch between, and the upgrade page is
// the one page built.
BuildingWallDialog* BuildWallDialog(GameObject* canvas, Building& wall, CommonDialogBG* bg) {
    GameObject* o = DialogRoot(canvas, "BuildingWall");
    auto* dialog = o->AddComponent<BuildingWallDialog>();
    dialog->commonDialogBG = bg;
    dialog->building = &wall;
    dialog->info = BuildHeader(o, dialog, nullptr, nullptr, false);
    dialog->upgradeBlock = BuildUpgradePage(o, wall, dialog, dialog->info);
    AddCloseButton(o, dialog);
    return dialog;
}

// Has a page of pearls instead of an upgrade page, kept in description; upgradeBlock is not set
// here.
BuildingTreeDialog* BuildTreeDialog(GameObject* canvas, Building& tree, CommonDialogBG* bg) {
    GameObject* o = DialogRoot(canvas, "BuildingTree");
    auto* dialog = o->AddComponent<BuildingTreeDialog>();
    dialog->commonDialogBG = bg;
    dialog->building = &tree;
    dialog->info = BuildHeader(o, dialog, nullptr, nullptr, false);
    GameObject* p = ui::Node(o, "Pearls", {kPageX, kWindowY}, {600, 480});
    auto* page = p->AddComponent<BuildingTreePearlPage>();
    page->info = dialog->info;
    // The same animation component the upgrade page uses, here placed on the pearl page and
    // pointed at this dialog.
    page->upgradeAnimation = p->AddComponent<BuildingUpgradeAnimation>();
    page->upgradeAnimation->dialog = dialog;
    Label* text = style::KeyText(p, "Description", {0, 90}, {520, 220}, "LABEL_Tree_Description", 27, kInk);
    // The pearl's message opens over it.
    text->gameObject()->AddComponent<HiddenUnderMessage>()->element = text;
    GameObject* row = ui::Node(p, "Cells", {0, -130}, {330, 110});
    ui::Picture(row, "Bg", {0, 0}, {344, 118}, "UI/Village/CellsBar");
    page->inventory = row->AddComponent<BuildingTreePearlCells>();
    // Spaced like the upgrade cells, 108 apart, but of type Tree and without a requirement.
    for (int i = 0; i < 3; ++i)
        page->inventory->cells[static_cast<size_t>(i)] =
            MakeCell<CellControllerTree>(row, "Cell" + std::to_string(i), {(i - 1) * 108.f, 0}, CellTypes::Tree);
    dialog->description = page;
    p->SetActive(false);
    AddCloseButton(o, dialog);
    return dialog;
}

// Copies the dialog pointers as they stand now, so it has to run after the manager's dialogs are
// set and after BuildVillageScreen. A dialog set later would not reach its figure.
void LinkBuildingTouches(VillageScreen& screen, ScreenManager& sm) {
    struct Link {
        const char* name;
        DialogScreen* dialog;
    };
    // The names have to equal what Folder returns for the building types, since those are the
    // figures' object names.
    const Link links[] = {{"FINDERS", sm.buildingFinders},   {"BARRACKS", sm.buildingWarriors}, {"SCOUTS", sm.buildingScouts},
                          {"PRINCESS", sm.buildingPrincess}, {"MARKET", sm.buildingMarket},     {"TREE", sm.buildingTree},
                          {"WALL", sm.buildingWall},         {"WORKSHOP", sm.buildingWorkshop}, {"FARM", sm.buildingFarm}};
    // A figure that is not found, or has no BuildingTouch, is passed over without notice and the
    // others are still linked.
    for (const Link& l : links)
        if (GameObject* figure = screen.gameObject()->Find(std::string("Buildings/") + l.name))
            if (auto* touch = figure->GetComponent<BuildingTouch>()) touch->dialog = l.dialog;
}

// ---- the parts the rooms' dialogs share with the dialogs above

GameObject* BuildingDialogRoot(GameObject* canvas, const char* name) { return DialogRoot(canvas, name); }

// BuildHeader labels the main page button for a house, so the caption is changed afterwards to the
// room's own key.
BuildingInfo* BuildingDialogHeader(GameObject* root, BuildingScreenDialog* dialog, std::function<void()> toUpgrade,
                                   std::function<void()> toMain, const char* mainPageKey) {
    BuildingInfo* info = BuildHeader(root, dialog, std::move(toUpgrade), std::move(toMain), true);
    if (Button* back = info->upgradeBlock->buttonMainPage)
        if (GameObject* caption = back->gameObject()->Find("Text"))
            if (auto* label = caption->GetComponent<Label>()) {
                // Key and text are set together, so that the label's stored key agrees with the
                // words it shows.
                label->localisationKey = mainPageKey;
                label->SetText(LSM::S(mainPageKey));
            }
    return info;
}

// Gives other files a way to the builder above, which is local to this one; the rooms then swap in
// their own bonus views on the cards.
BuildingUpgradeBlock* BuildingDialogUpgradePage(GameObject* root, Building& building, BuildingScreenDialog* dialog,
                                                BuildingInfo* info) {
    return BuildUpgradePage(root, building, dialog, info);
}

// Here the template is used with the base class, so the click reaches the room's own
// CloseToVillage through the virtual call.
void BuildingDialogCloseButton(GameObject* root, BuildingScreenDialog* dialog) { AddCloseButton(root, dialog); }
