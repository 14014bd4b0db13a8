// Pictures of the village screen and of each kind of building dialog (a house in its three
// panel states, its upgrade page, the wall's upgrade page, the Tree), in both languages and at
// two screen sizes, each checked as a player would look at it (written when VORLINS_SHOTS_DIR
// names a folder).
#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"
#include "support/Pictures.h"
#include "frame/services/DifficultManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "items/FindsManager.h"
#include "map/MapManager.h"
#include "map/SectorsStructure.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingTreeDialog.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/BuildingWallDialog.h"
#include "village/screens/VillageScreen.h"

namespace {

struct Shot {
    const char* lang;
    int w, h;
};

class VillageShots : public test::GameFixture, public ::testing::WithParamInterface<Shot> {};

TEST_P(VillageShots, VillageAndDialogs) {
    const Shot s = GetParam();
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    auto* sm = ScreenManager::Instance;
    // What a new game shows first: level 1's scene dialog over the village; read to its end.
    sm->OpenScreen(sm->villageScreen);
    engine->RunFor(1);
    auto check = [&](const std::string& front, const char* what) {
        test::CheckPicture(*engine, front, std::string(what) + "_" + s.lang + "_" + std::to_string(s.w) + ".png");
    };
    ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog);
    check(kSceneDialog, "village_dialog");
    FinishSceneDialog();
    const std::string box = std::string(kModalBox) + "/Box", village = "Canvas/Village";
    auto at = [](eng::Component* screen) { return screen->gameObject()->Path(); };
    auto closeBox = [&] {
        sm->interfaceBlock->CloseAllModalDialogs();
        engine->RunFor(0.5);
    };
    Village& v = WorldManager::Instance->village;
    // A village part-way through the story: some buildings grown, the Vorlins at home.
    for (BuildingTypes t : Village::kOrder) v.GetBuilding(t).SwitchOn(true);
    v.SetupBuilding(BuildingTypes::FINDERS, 2, false);
    v.SetupBuilding(BuildingTypes::BARRACKS, 1, false);
    v.SetupBuilding(BuildingTypes::SCOUTS, 3, false);
    v.SetupBuilding(BuildingTypes::MARKET, 1, true);
    v.SetupBuilding(BuildingTypes::WORKSHOP, 2, false);
    v.SetupBuilding(BuildingTypes::FARM, 2, false);
    v.SetupBuilding(BuildingTypes::TREE, 1, false);
    v.SetupBuilding(BuildingTypes::WALL, 3, false);
    for (BuildingTypes t : {BuildingTypes::FINDERS, BuildingTypes::BARRACKS, BuildingTypes::SCOUTS})
        v.GetBuilding(t).SwitchTrollAtHomeMarker(true);
    closeBox();
    sm->OpenScreen(sm->villageScreen);
    closeBox();
    check(village, "village");
    // Every building at level 0, as a new game shows it.
    for (BuildingTypes t : Village::kOrder) v.SetupBuilding(t, 0, false);
    v.UpdateView();
    engine->RunFor(0.2);
    check(village, "village_start");
    for (BuildingTypes t : Village::kOrder) v.SetupBuilding(t, v.GetBuilding(t).upgrade->GetMaxLevel(), false);
    v.UpdateView();
    engine->RunFor(0.2);
    check(village, "village_top");
    v.SetupBuilding(BuildingTypes::SCOUTS, 1, false);
    v.SetupBuilding(BuildingTypes::WALL, 1, false);
    v.SetupBuilding(BuildingTypes::TREE, 1, false);

    // The Scout's house: first its description over the citizen page, then the page itself.
    Building& scouts = v.GetBuilding(BuildingTypes::SCOUTS);
    scouts.isLearnOpened = false;
    ITroll& scout = *TrollsManager::Instance->GetTroll(TrollTypes::SCOUT);
    scout.inventory.AddFind(0, FindsManager::Instance->CreateFind(FindKinds::Rope));
    scout.inventory.AddFind(2, FindsManager::Instance->CreateFind(FindKinds::Blueberry));
    sm->OpenScreen(sm->buildingScouts, sm->villageScreen);
    engine->RunFor(1.5);
    check(box, "house_description");
    closeBox();
    check(at(sm->buildingScouts), "house_bag");
    // The bag's second page: a bag of six has no slots there, so its cells are closed.
    eng::GameObject* right = sm->buildingScouts->gameObject()->Find("Citizen/Bag/Right");
    ASSERT_NE(right, nullptr);
    right->GetComponent<eng::Button>()->Click();
    engine->RunFor(0.3);
    check(at(sm->buildingScouts), "house_bag_page2");
    right->GetComponent<eng::Button>()->Click();
    // Its upgrade page with one find laid in.
    sm->buildingScouts->ShowUpgrade();
    scouts.upgradeInventory.PlaceFind(0, *FindsManager::Instance->CreateFind(scouts.upgradeInventory.cells[0].requFind));
    engine->RunFor(0.5);
    check(at(sm->buildingScouts), "house_upgrade");
    sm->buildingScouts->ShowCitizen();
    // Away on the map, then dead on the hard preset.
    scout.walker->GoToSector(MapManager::Instance->sectorsStructure->GetSector(6, 7));
    sm->buildingScouts->UpdateView();
    engine->RunFor(0.3);
    check(at(sm->buildingScouts), "house_out");
    DifficultManager::Instance->difLevel = &DifficultManager::Instance->lHard;
    scout.parameters.isDead = true;
    scout.parameters.health = 0;
    sm->buildingScouts->UpdateView();
    engine->RunFor(0.3);
    check(at(sm->buildingScouts), "house_dead");
    sm->buildingScouts->CloseToVillage();
    closeBox();

    // The Finder's house with a stone axe in his bag, and what a tap on its perk says.
    Building& finders = v.GetBuilding(BuildingTypes::FINDERS);
    finders.isLearnOpened = true;
    ITroll& finder = *TrollsManager::Instance->GetTroll(TrollTypes::FINDER);
    finder.inventory.AddFind(0, FindsManager::Instance->CreateFind(FindKinds::StoneAxe));
    sm->OpenScreen(sm->buildingFinders, sm->villageScreen);
    closeBox();
    check(at(sm->buildingFinders), "house_perks");
    sm->buildingFinders->citizen->perks->perks[0]->ShowDescription();
    engine->RunFor(1.5);
    check(box, "house_perk_description");
    closeBox();
    sm->buildingFinders->CloseToVillage();

    // The wall: its description, then its upgrade page; and at its top.
    Building& wall = v.GetBuilding(BuildingTypes::WALL);
    wall.isLearnOpened = false;
    sm->OpenScreen(sm->buildingWall, sm->villageScreen);
    engine->RunFor(1.5);
    check(box, "wall_description");
    closeBox();
    check(at(sm->buildingWall), "wall_upgrade");
    sm->buildingWall->CloseToVillage();
    v.SetupBuilding(BuildingTypes::WALL, 4, false);
    sm->OpenScreen(sm->buildingWall, sm->villageScreen);
    closeBox();
    check(at(sm->buildingWall), "wall_top");
    sm->buildingWall->CloseToVillage();

    // The Tree with its pearl page.
    v.GetBuilding(BuildingTypes::TREE).isLearnOpened = true;
    sm->OpenScreen(sm->buildingTree, sm->villageScreen);
    closeBox();
    check(at(sm->buildingTree), "tree");
}

INSTANTIATE_TEST_SUITE_P(Sizes, VillageShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
