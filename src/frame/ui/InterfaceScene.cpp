// The HUD: the clock, the buttons with their looks and badges, the find cells, the counter, the
// window places and the message box.
#include <cmath>

#include "engine/animator.h"
#include "engine/ui_builder.h"
#include "frame/ui/ButtonCounterController.h"
#include "frame/ui/ButtonMagicShopController.h"
#include "frame/ui/HudButtonControllers.h"
#include "frame/ui/Interface.h"
#include "frame/ui/InterfaceTitles.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ShellScene.h"
#include "frame/ui/UiStyle.h"
#include "items/screens/FindMenu.h"
#include "items/CellController.h"
#include "items/screens/ItemScene.h"
#include "map/MapEventsManager.h"
#include "map/QuestManager.h"
#include "map/screens/WeatherView.h"

using namespace eng;

namespace {

// Positions count from the centre with y upwards, so the edges lie at 640 and 360 either way. The
// 96-unit menu button at (-572, 296) therefore keeps 20 units to the left edge and 16 to the top.
constexpr Vec2 kScreen{1280, 720};
constexpr Vec2 kBox{760, 440};
// Sets both the row's width and the number of cells made. InterfaceCells takes no more than the
// save has places for, so a larger number here would leave cells that it never initialises.
constexpr int kHudCells = 6;
constexpr float kClockSize = 150;
// With the moon 40 wide, its outer edge reaches 64 + 20 = 84 while the dial ends at 75, so the
// moon rides across the rim.
constexpr float kMoonOrbit = 64;

// Builds the message box hidden. Everything but the dimming hangs under the box picture, so the
// texts and buttons move with it. The click handlers hold a bare pointer to the dialog component,
// which sits on the root above both buttons.
ModalDialog* BuildModalDialog(GameObject* hud) {
    GameObject* root = ui::Node(hud, "ModalDialog", {0, 0}, kScreen);
    auto* box = root->AddComponent<ModalDialog>();
    box->smoothlyShowControl = root->AddComponent<SmoothlyShowControl>();
    // Both looks are set before the box picture is made, because the one-button look is also its
    // first picture.
    box->spriteBG1Button = "UI/Box/Bg1Button";
    box->spriteBG2Buttons = "UI/Box/Bg2Buttons";

    // Larger than the 1280 x 720 layout, so that displays of another shape are dimmed to their
    // edges too.
    style::Backdrop(root, "Dim", {0, 0}, {2400, 1400}, "UI/Box/Dim");
    Image* bg = style::Backdrop(root, "Box", {0, 0}, kBox, box->spriteBG1Button);
    box->bg = bg;
    GameObject* panel = bg->gameObject();
    Label* header = ui::Text(panel, "Header", {0, 148}, {620, 56}, "", 32, box->colorBad);
    header->SetBold(true);
    box->header = header;
    box->description = ui::Text(panel, "Description", {0, 18}, {640, 196}, "", 22, style::kInk);
    // The box's lower edge is at -220, so the button's centre lies at -198 and its lower part
    // hangs out of the box. The close button's centre comes to (346, 186), near the upper right
    // corner.
    box->buttonOk = style::IconButton(panel, "ButtonOk", {0, -kBox.y / 2 + 22}, {112, 112}, "UI/Icons/Confirm", [box] { box->OK(); })
                        ->gameObject();
    Button* close = style::IconButton(panel, "ButtonClose", {kBox.x / 2 - 34, kBox.y / 2 - 34}, {84, 84}, "UI/Icons/Close",
                                      [box] { box->Close(); });
    close->gameObject()->AddComponent<ModalDialogButtonClose>();
    root->SetActive(false);
    return box;
}

// An empty, screen-sized node for a window to be put under later. Its place among its siblings
// decides what it covers, so the order of these calls matters.
Handle<GameObject> Place(GameObject* hud, const char* name) { return ui::Node(hud, name, {0, 0}, kScreen); }

// The badge in a button's upper right, shown while the button asks for attention.
AttentionMarkerView* Badge(GameObject* button, float size) {
    // The shares are chosen to reach the corner: for a size of 96 the centre is 32.6 off and the
    // badge 34.6 wide, so it ends at about 49.9, just past the button's edge at 48.
    Image* badge = ui::Picture(button, "Badge", {size * 0.34f, size * 0.34f}, {size * 0.36f, size * 0.36f}, "UI/Hud/Badge");
    // The badge lies over the button and must not catch the taps meant for it.
    badge->raycastTarget = false;
    auto* marker = button->AddComponent<AttentionMarkerView>();
    marker->marker = badge->gameObject();
    return marker;
}

// A HUD button with its three looks ("UI/Icons/<icon>", "...Attention", "...Passive") and badge.
template <class Controller>
Controller* StateButton(GameObject* hud, const char* name, Vec2 at, float size, const std::string& icon,
                        std::function<void()> onClick) {
    // `icon` is the common stem of three pictures: "HudBook" gives "UI/Icons/HudBook",
    // "UI/Icons/HudBookAttention" and "UI/Icons/HudBookPassive". All three have to exist under
    // these names.
    Button* button = style::IconButton(hud, name, at, {size, size}, "UI/Icons/" + icon, std::move(onClick));
    GameObject* o = button->gameObject();
    auto* look = o->AddComponent<ButtonStatesController>();
    look->image = button->image();
    look->spriteUsual = "UI/Icons/" + icon;
    look->spriteAttention = "UI/Icons/" + icon + "Attention";
    look->spritePassive = "UI/Icons/" + icon + "Passive";
    // Any type used as `Controller` needs the fields `buttonStatesController` and
    // `attetionMarker`. The look and the badge sit on the same object as the controller.
    auto* controller = o->AddComponent<Controller>();
    controller->buttonStatesController = look;
    controller->attetionMarker = Badge(o, size);
    return controller;
}

// The moon goes once round the dial, clockwise from the top, and comes to rest there again.
Clip MoonPath() {
    Clip clip;
    constexpr int kSteps = 24;
    constexpr float kLength = 2.4f;
    // The end is included, which makes 25 keys, 0.1 s and 15 degrees apart. The last one repeats
    // the first position and closes the circle.
    for (int i = 0; i <= kSteps; ++i) {
        float a = 3.14159265f * 2 * static_cast<float>(i) / kSteps;
        // Sine goes to x and cosine to y, so the path starts at the top, (0, 64), and key 6, at
        // 0.6 s, is at the right, (64, 0).
        clip.PositionKey(kLength * static_cast<float>(i) / kSteps, {kMoonOrbit * std::sin(a), kMoonOrbit * std::cos(a), 0});
    }
    return clip;
}

// Fills the clock view that is a member of the HUD, not a component of its own. The glow is made
// first and the moon last, so that the dial lies between them.
void BuildClock(Interface* hud, GameObject* o) {
    ClockView& clock = hud->clock;
    GameObject* root = ui::Node(o, "Clock", {548, -252}, {kClockSize, kClockSize});
    clock.root = root;
    Image* glow = ui::Picture(root, "Glow", {0, 0}, {kClockSize + 40, kClockSize + 40}, "UI/Hud/Clock/Glow");
    glow->raycastTarget = false;
    auto* shining = glow->gameObject()->AddComponent<Shining>();
    shining->min = 0.25f;
    clock.shining = shining;
    // The handler goes through `hud` on each tap, so the clock's other fields may still be filled
    // in after the button is made.
    Button* dial = style::IconButton(root, "Dial", {0, 0}, {kClockSize, kClockSize}, "UI/Hud/Clock/Day1", [hud] { hud->clock.OnTap(); });
    clock.bg = dial->image();
    // The list starts with a filler entry, so that index 1 holds "Day1" and index 7 "Day7" and a
    // day's number can be used as it is.
    clock.spriteWeekDays = {""};
    for (int day = 1; day <= 7; ++day) clock.spriteWeekDays.push_back("UI/Hud/Clock/Day" + std::to_string(day));
    // Starts at the top of the orbit, the same point where the clip begins and ends, so the moon
    // doesn't jump when the animation starts.
    Image* moon = ui::Picture(root, "Moon", {0, kMoonOrbit}, {40, 40}, "UI/Hud/Clock/Moon");
    moon->raycastTarget = false;
    auto* animator = moon->gameObject()->AddComponent<Animator>();
    ClockView::SetupMoonAnimator(*animator, MoonPath(), clock);
    clock.moonAnimation = animator;
    auto* tint = root->AddComponent<ViewActiveColorController>();
    tint->colorPassive = Color::Hex(0x9a9a9a);
    clock.viewActiveColorController = tint;
    // Sized for 120 instead of the full 150: the badge's centre is then 40.8 off in both
    // directions, which keeps it on the round dial and not in the empty corner of its square.
    clock.attentionMarker = Badge(root, kClockSize * 0.8f);
}

void BuildCells(Interface* hud, GameObject* o) {
    // The row is 600 wide around -150, so it spans -450 to 150, between the centring button, which
    // ends at -524, and the village button, which starts at 248.
    GameObject* row = ui::Node(o, "Cells", {-150, -300}, {kHudCells * 100.0f, 100});
    hud->cellsRow = row;
    hud->cells.row = row;
    // Centres the cells on the row: with six of them the x positions run from -250 to 250 in steps
    // of 100. InterfaceCells later finds them as children of this row.
    for (int i = 0; i < kHudCells; ++i)
        MakeCell<CellController>(row, "Cell" + std::to_string(i), {(i - (kHudCells - 1) / 2.0f) * 100, 0}, CellTypes::Inventory);
}

void BuildCounter(Interface* hud, GameObject* o) {
    // Made without a handler because the counter component lives on the button's own object and
    // can only be added once that exists. The click is attached right after.
    Button* button = style::IconButton(o, "Counter", {0, 316}, {180, 68}, "UI/Hud/Counter", {});
    auto* counter = button->gameObject()->AddComponent<ButtonCounterController>();
    button->AddOnClick([counter] { counter->OnClick(); });
    Image* shine = ui::Picture(button->gameObject(), "Shine", {0, 0}, {220, 100}, "UI/Hud/CounterShine");
    shine->raycastTarget = false;
    counter->shine = shine->gameObject()->AddComponent<SmoothlyShowControl>();
    counter->text = ui::Text(button->gameObject(), "Text", {22, 0}, {110, 50}, "0/0", 30, style::kCream);
    hud->counter = counter;
}

}  // namespace

// Builds the whole HUD under one node and returns its component. Buttons and views come first, so
// that the parts are there when they are switched off. The window places are made after that loop
// and stay active.
Interface* BuildInterface(GameObject* canvas) {
    GameObject* o = ui::Node(canvas, "Interface", {0, 0}, kScreen);
    auto* hud = o->AddComponent<Interface>();
    BuildCells(hud, o);
    hud->menuButton = style::IconButton(o, "ButtonMenu", {-572, 296}, {96, 96}, "UI/Icons/HudMenu", [hud] { hud->OpenMainMenu(); })
                          ->gameObject();
    hud->buttonBookController = StateButton<ButtonBookController>(o, "ButtonBook", {-466, 296}, 96, "HudBook", [hud] { hud->OpenBook(); });
    hud->buttonSceneDialogController =
        StateButton<ButtonSceneDialogController>(o, "ButtonSceneDialog", {-360, 296}, 96, "HudSceneDialog", [hud] { hud->ShowCurrentDialog(); });
    hud->magicShopButton = style::IconButton(o, "ButtonMagicShop", {572, 296}, {96, 96}, "UI/Icons/HudMagicShop",
                                             [hud] { hud->OpenMagicShop(); })
                               ->gameObject()
                               ->AddComponent<ButtonMagicShopController>();
    hud->centerMapButton = style::IconButton(o, "ButtonCenter", {-572, -292}, {96, 96}, "UI/Icons/HudCenter",
                                             [hud] { hud->CenterVillage(); })
                               ->gameObject();
    hud->villageButtonController =
        StateButton<ButtonVillageConroller>(o, "ButtonVillage", {304, -290}, 112, "HudVillage", [hud] { hud->OpenVillage(); });
    hud->buttonMapController = StateButton<ButtonMapController>(o, "ButtonMap", {420, -290}, 112, "HudMap", [hud] { hud->OpenMap(); });
    BuildCounter(hud, o);
    BuildClock(hud, o);
    hud->weatherView = WeatherView::Build(o);
    // Nothing of the HUD shows until the first screen asks for it.
    for (GameObject* part : hud->Parts()) part->SetActive(false);
    // Windows lie over the buttons, the titles over the windows, the message box over everything.
    hud->sceneDialogViewPlace = Place(o, "SceneDialogPlace");
    // These two roots are static members of the managers, so they can be set without a manager
    // existing, and building another HUD would point them at the new one.
    MapEventsManager::parentRootForDialog = Place(o, "MapEventPlace");
    QuestManager::parentRootForDialog = Place(o, "QuestPlace");
    hud->donateDialogViewPlace = Place(o, "DonateDialogPlace");
    hud->difSettingsDialogViewPlace = Place(o, "DifSettingsPlace");
    // A tapped find's menu and a carried find lie over the HUD's cells and the windows.
    hud->findMenu = BuildFindMenu(o);
    hud->dragLayer = Place(o, "DragLayer");
    hud->titleDialogViewPlace = Place(o, "TitlesPlace");
    hud->modalDialog = BuildModalDialog(o);
    hud->titles = o->AddComponent<InterfaceTitles>();
    return hud;
}
