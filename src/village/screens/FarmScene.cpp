// The farm's dialog: three garden beds side by side, each with its seed cell on the bed and its
// produce cell in the basket below, the growing seed drawn on the bed.
#include <string>

#include "engine/ui_builder.h"
#include "frame/ui/UiStyle.h"
#include "items/CellController.h"
#include "items/CellControllerFarmSeed.h"
#include "items/screens/ItemScene.h"
#include "village/Building.h"
#include "village/screens/BuildingDialogParts.h"
#include "village/screens/BuildingFarmDialog.h"
#include "village/BuildingFarmGarden.h"
#include "village/screens/BuildingFarmGardens.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/RoomBonusCards.h"
#include "village/screens/RoomsScene.h"

using namespace eng;

namespace {

// Bed i is centred at (i - 1) * 192, so the three stand at -192, 0 and 192 and, being 184 wide,
// leave 8 between them. The seed picture starts empty and the produce cell starts BLOCKED.
BuildingFarmGarden* Garden(GameObject* parent, int i) {
    GameObject* o = ui::Node(parent, "Garden" + std::to_string(i), {(i - 1) * 192.f, -26}, {184, 400});
    auto* garden = o->AddComponent<BuildingFarmGarden>();
    garden->spriteBGOff = "UI/Farm/BedOff";
    garden->spriteBGOn = "UI/Farm/BedOn";
    garden->spriteBGGrow = "UI/Farm/BedGrow";
    garden->BG = ui::Picture(o, "Bed", {0, 50}, {184, 240}, garden->spriteBGOff);
    garden->seedView = ui::Picture(o, "Seed", {0, 64}, {84, 84}, "");
    garden->seedView->preserveAspect = true;
    ui::Picture(o, "Basket", {0, -128}, {150, 96}, "UI/Farm/Basket");
    garden->cell1 = MakeCell<CellControllerFarmSeed>(o, "SeedCell", {0, 60}, CellTypes::Farm);
    garden->cell2 = MakeCell<CellControllerFarmProduce>(o, "ProduceCell", {0, -112}, CellTypes::Farm, CellStates::BLOCKED);
    return garden;
}

// The gardens component sits on the page's own object, so hiding the page hides the beds with it.
// The vector keeps them from left to right.
BuildingFarmPage* BuildFarmPage(GameObject* root) {
    GameObject* p = ui::Node(root, "Farm", kBuildingPageAt, kBuildingPageSize);
    auto* page = p->AddComponent<BuildingFarmPage>();
    page->gardens = p->AddComponent<BuildingFarmGardens>();
    for (int i = 0; i < 3; ++i) page->gardens->gardens.push_back(Garden(p, i));
    p->SetActive(false);
    return page;
}

}  // namespace

BuildingFarmDialog* BuildFarmDialog(GameObject* canvas, Building& farm, CommonDialogBG* bg) {
    GameObject* o = BuildingDialogRoot(canvas, "BuildingFarm");
    auto* dialog = o->AddComponent<BuildingFarmDialog>();
    dialog->commonDialogBG = bg;
    dialog->building = &farm;
    // The two lambdas use the dialog only on a tap, so the header can be made before the pages.
    // The upgrade page takes the header's info and so has to come after it.
    dialog->info =
        BuildingDialogHeader(o, dialog, [dialog] { dialog->ShowUpgrade(); }, [dialog] { dialog->ShowFarm(); }, "BUTTON_FARM");
    dialog->farmPage = BuildFarmPage(o);
    dialog->upgradeBlock = BuildingDialogUpgradePage(o, farm, dialog, dialog->info);
    // Works on the cards the upgrade page has just built, so it must follow that call; 4 gives
    // each card the pictures Bonus0 to Bonus3.
    SetupRoomBonusCards<BuildingFarmBonusView>(*dialog->upgradeBlock, "UI/Farm", 4);
    BuildingDialogCloseButton(o, dialog);
    // The room reaches the gardens through their interface; a building without a farmRoom stays
    // unlinked.
    if (farm.farmRoom) farm.farmRoom->gardensDialog = Handle<IBuildingFarmGardens>(dialog->farmPage->gardens, *dialog->farmPage->gardens);
    return dialog;
}
