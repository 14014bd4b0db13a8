// The workshop's dialog: the chest's page of six cells with its arrows on the left, the craft
// table on the right (two recipe cells, the crystal with the result, the craft and book buttons)
// and the craft's effects over it.
#include <string>

#include "engine/ui_builder.h"
#include "frame/ui/ButtonStatesController.h"
#include "frame/ui/HudButtonControllers.h"
#include "frame/ui/Rotation.h"
#include "frame/ui/UiStyle.h"
#include "items/CellController.h"
#include "items/screens/ItemScene.h"
#include "village/Building.h"
#include "village/screens/BuildingDialogParts.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingWorkshopChest.h"
#include "village/screens/BuildingWorkshopCraftAnimation.h"
#include "village/screens/BuildingWorkshopCraftTable.h"
#include "village/screens/BuildingWorkshopDialog.h"
#include "village/screens/RoomBonusCards.h"
#include "village/screens/RoomsScene.h"

using namespace eng;

namespace {

constexpr float kCell = 84;
// Taken as centres, these make the two halves meet: the chest, 320 wide, ends at -138 + 160 = 22,
// and the table, 280 wide, begins at 160 - 140 = 20.
constexpr float kChestX = -138;
constexpr float kTableX = 160;

// The cells, the pages and the tabs are tied together here: the chest holds the pages' components,
// while the tabs hold the same pages as objects.
BuildingWorkshopChest* BuildChest(GameObject* p) {
    GameObject* o = ui::Node(p, "Chest", {kChestX, -30}, {320, 420});
    ui::Picture(o, "Box", {0, 40}, {320, 300}, "UI/Workshop/Chest");
    auto* chest = o->AddComponent<BuildingWorkshopChest>();
    chest->tabs = o->AddComponent<WorkshopChestTabs>();
    // Each pass adds one page to both lists, so an index means the same page in chest->pages and
    // in tabs->tabs.
    for (int page = 0; page < 3; ++page) {
        GameObject* pageObject = ui::Node(o, "Page" + std::to_string(page), {0, 30}, {300, 200});
        auto* chestPage = pageObject->AddComponent<BuildingWorkshopChestPage>();
        // Three columns and two rows: cell 4 gets column 4 % 3 - 1 = 0 and the lower row, so it
        // stands at (0, -46). The step of 92 leaves a gap of 8 between cells of 84.
        for (int i = 0; i < 6; ++i)
            chestPage->cells.push_back(MakeCell<CellController>(pageObject, "Cell" + std::to_string(i),
                                                                {(i % 3 - 1) * 92.f, i < 3 ? 46.f : -46.f}, CellTypes::Inventory,
                                                                CellStates::FREE, false, kCell));
        chest->pages.push_back(chestPage);
        chest->tabs->tabs.push_back(pageObject);
    }
    WorkshopChestTabs* tabs = chest->tabs;
    style::IconButton(o, "Prev", {-100, -140}, {64, 64}, "UI/Book/ArrowLeft", [tabs] { tabs->Prev(); });
    style::IconButton(o, "Next", {100, -140}, {64, 64}, "UI/Book/ArrowRight", [tabs] { tabs->Next(); });
    // The starting text repeats the loop's page count, so a change to the number of pages must be
    // made here too.
    tabs->label = ui::Text(o, "PageNumber", {0, -140}, {100, 40}, "1/3", 26, style::kInk);
    tabs->label->SetBold(true);
    return chest;
}

// Builds one picture of the craft's effects and hides it at once, so nothing of the effect shows
// until the returned object is made active.
GameObject* Effect(GameObject* parent, const char* name, Vec2 at, Vec2 size, const std::string& picture) {
    GameObject* o = ui::Picture(parent, name, at, size, picture)->gameObject();
    o->SetActive(false);
    return o;
}

// The dialog is needed only for the book button. The buttons' handlers capture pointers, not the
// fields behind them, so parts hung on the table after a button is made are still found when it is
// tapped.
BuildingWorkshopCraftTable* BuildTable(GameObject* p, BuildingWorkshopDialog* dialog) {
    GameObject* o = ui::Node(p, "Table", {kTableX, -30}, {280, 420});
    ui::Picture(o, "Bench", {0, 40}, {280, 320}, "UI/Workshop/Table");
    auto* table = o->AddComponent<BuildingWorkshopCraftTable>();
    auto* crystal = o->AddComponent<BuildingWorkshopCrystalCraft>();
    crystal->spriteCrystalOn = "UI/Workshop/CrystalOn";
    crystal->spriteCrystalOff = "UI/Workshop/CrystalOff";
    crystal->spriteButtonCraftOn = "UI/Workshop/ButtonCraftOn";
    crystal->spriteButtonCraftOff = "UI/Workshop/ButtonCraftOff";
    // The crystal and the craft button both start with their unlit pictures, so the two agree
    // before anything is put on the table.
    crystal->crystalImage = ui::Picture(o, "Crystal", {0, 0}, {150, 150}, crystal->spriteCrystalOff);
    crystal->findImage = ui::Picture(o, "Result", {0, 4}, {70, 70}, "");
    crystal->findImage->preserveAspect = true;
    table->craftImage = crystal;
    // The craft's effects, over the crystal but behind the recipe cells, so the crafted find shows
    // in its cell from the moment it is made while the flash plays on.
    auto* animation = o->AddComponent<BuildingWorkshopCraftAnimation>();
    // The table and its animation point at each other; the other half of the link is set at the
    // end, once the animation has all its parts.
    animation->table = table;
    animation->spiral1 = Effect(o, "Spiral", {0, 0}, {200, 200}, "UI/Workshop/Spiral");
    animation->spiral1->AddComponent<Rotation>()->speed = -240;
    animation->lighting = Effect(o, "Lightning", {0, 60}, {240, 200}, "UI/Workshop/Lightning");
    animation->boom = Effect(o, "Blast", {0, 0}, {220, 220}, "UI/Workshop/Blast");
    table->recipeCells = o->AddComponent<BuildingWorkshopRecipeCells>();
    // The two cells stand on either side of the middle: (0 - 0.5) * 100 = -50 and (1 - 0.5) * 100
    // = 50, which leaves 16 between cells of 84.
    for (int i = 0; i < 2; ++i)
        table->recipeCells->cells.push_back(MakeCell<CellControllerRecipe>(o, "Recipe" + std::to_string(i), {(i - 0.5f) * 100, 128},
                                                                           CellTypes::Recipe, CellStates::FREE, false, kCell));
    Button* craft = style::KeyButton(o, "ButtonCraft", {-26, -140}, {200, 66}, crystal->spriteButtonCraftOff, "BUTTON_CRAFT", 26,
                                     [table] { table->Craft(); });
    // The crystal holds the button's image next to the button's two pictures, so the lit and unlit
    // looks of both can be changed from one component.
    crystal->buttonCraftImage = craft->image();
    Button* book = style::IconButton(o, "ButtonBook", {112, -140}, {76, 76}, "UI/Icons/HudBook",
                                     [dialog] { dialog->OpenBookOfRecipes(); });
    // The book's three looks live in one component on the button's object, and the book controller
    // added below is given that component to work through.
    auto* look = book->gameObject()->AddComponent<ButtonStatesController>();
    look->image = book->image();
    look->spriteUsual = "UI/Icons/HudBook";
    look->spriteAttention = "UI/Icons/HudBookAttention";
    look->spritePassive = "UI/Icons/HudBookPassive";
    table->buttonBookOfRecipes = book->gameObject()->AddComponent<ButtonBookController>();
    table->buttonBookOfRecipes->buttonStatesController = look;
    // The clock that runs while the craft lasts.
    GameObject* clock = ui::Picture(o, "Clock", {-104, 28}, {64, 64}, "UI/Workshop/Clock")->gameObject();
    // The hand is a child of the clock, so it turns by itself and is shown and hidden together
    // with the clock's face.
    ui::Picture(clock, "Hand", {0, 0}, {64, 64}, "UI/Workshop/ClockHand")->gameObject()->AddComponent<Rotation>()->speed = -360;
    clock->SetActive(false);
    animation->clock = clock;
    GameObject* bulb = ui::Picture(o, "Bulb", {104, 28}, {56, 64}, "UI/Workshop/Bulb")->gameObject();
    bulb->AddComponent<Rotation>()->speed = 90;
    bulb->SetActive(false);
    animation->bulb = bulb;
    table->craftAnimation = animation;
    return table;
}

BuildingWorkshopCraftPage* BuildCraftPage(GameObject* root, BuildingWorkshopDialog* dialog) {
    GameObject* p = ui::Node(root, "Craft", kBuildingPageAt, kBuildingPageSize);
    auto* page = p->AddComponent<BuildingWorkshopCraftPage>();
    page->chest = BuildChest(p);
    page->table = BuildTable(p, dialog);
    // Hidden only after both halves are built; the page stays out of sight until it is made
    // active.
    p->SetActive(false);
    return page;
}

}  // namespace

BuildingWorkshopDialog* BuildWorkshopDialog(GameObject* canvas, Building& workshop, CommonDialogBG* bg) {
    GameObject* o = BuildingDialogRoot(canvas, "BuildingWorkshop");
    auto* dialog = o->AddComponent<BuildingWorkshopDialog>();
    dialog->commonDialogBG = bg;
    dialog->building = &workshop;
    // The handlers use the dialog's pages only when tapped, so the header can be built before the
    // pages exist. The info it returns must come first, as the upgrade page below takes it.
    dialog->info = BuildingDialogHeader(o, dialog, [dialog] { dialog->ShowUpgrade(); }, [dialog] { dialog->ShowCraft(); },
                                        "BUTTON_WORKSHOP");
    dialog->craftPage = BuildCraftPage(o, dialog);
    dialog->upgradeBlock = BuildingDialogUpgradePage(o, workshop, dialog, dialog->info);
    SetupRoomBonusCards<BuildingWorkshopBonusView>(*dialog->upgradeBlock, "UI/Workshop", 4);
    BuildingDialogCloseButton(o, dialog);
    // A building without a workshop room still gets its dialog, but nothing is linked to the
    // model. With a room, the model gets the chest and the table as interfaces; each handle takes
    // the component and the same object seen as its interface. This has to follow BuildCraftPage,
    // which creates both.
    if (workshop.workshopRoom) {
        BuildingWorkshopChest* chest = dialog->craftPage->chest;
        BuildingWorkshopCraftTable* table = dialog->craftPage->table;
        workshop.workshopRoom->chestDialog = Handle<IBuildingWorkshopChest>(chest, *chest);
        workshop.workshopRoom->craftTable = Handle<IBuildingWorkshopTable>(table, *table);
    }
    return dialog;
}
