// Pictures of the market (its scales in each position), the farm (a growing and a harvested
// garden, and its upgrade card), the workshop (a lit crystal, the craft under way, the closed
// book's message), in both languages and at two screen sizes, each checked as a player would look
// at it (written when VORLINS_SHOTS_DIR names a folder).
#include <gtest/gtest.h>

#include <string>

#include "RoomsGame.h"
#include "campaign/LevelManager.h"
#include "support/Pictures.h"
#include "village/screens/VillageScreen.h"

namespace {

using namespace villagetest;
using K = FindKinds;

struct Shot {
    const char* lang;
    int w, h;
};

class RoomsShots : public RoomsGame, public ::testing::WithParamInterface<Shot> {
protected:
    // The real window's renderer instead of the headless game of the other room tests.
    void SetUp() override { test::GameFixture::SetUp(); }
};

TEST_P(RoomsShots, MarketFarmAndWorkshop) {
    const Shot s = GetParam();
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
    auto* sm = ScreenManager::Instance;
    // The room open now, unless a box stands in front of it.
    std::string front;
    auto check = [&](const char* what, const std::string& window = "") {
        test::CheckPicture(*engine, window.empty() ? front : window, std::string(what) + "_" + s.lang + "_" + std::to_string(s.w) + ".png");
    };
    const std::string box = "Canvas/Interface/ModalDialog/Box";
    auto closeBox = [&] {
        sm->interfaceBlock->CloseAllModalDialogs();
        engine->RunFor(0.5);
    };
    auto shoot = [&](const char* what, const std::string& window = "") {
        engine->RunFor(0.3);
        check(what, window);
    };
    for (BuildingTypes t : Village::kOrder) V().GetBuilding(t).SwitchOn(true);
    closeBox();

    // The market at level 1: goods chosen, the player's offer too light, equal, then heavier.
    V().SetupBuilding(BuildingTypes::MARKET, 1, false);
    B(BuildingTypes::MARKET).isLearnOpened = true;
    sm->OpenScreen(&MarketDialog(), sm->villageScreen);
    front = MarketDialog().gameObject()->Path();
    closeBox();
    shoot("market_empty");
    Drag(Shelf(3), MarketPan(0));
    Give(K::Fish, 0);
    Drag(HudCell(0), PlayerPan(0));
    shoot("market_left");
    Give(K::Blueberry, 1);
    Drag(HudCell(1), PlayerPan(1));
    shoot("market_equal");
    Drag(PlayerPan(1), HudCell(1));
    Give(K::Wood, 2);
    Drag(HudCell(2), PlayerPan(1));
    shoot("market_right");
    Market().Trade();
    shoot("market_traded");
    MarketDialog().ShowUpgrade();
    shoot("market_upgrade");
    MarketDialog().CloseToVillage();

    // The farm at level 2: one garden growing, one harvested, the third closed.
    V().SetupBuilding(BuildingTypes::FARM, 2, false);
    B(BuildingTypes::FARM).isLearnOpened = true;
    sm->OpenScreen(&FarmDialog(), sm->villageScreen);
    front = FarmDialog().gameObject()->Path();
    closeBox();
    Give(K::Cowberry, 0);
    Drag(HudCell(0), SeedCell(0));
    for (int day = 0; day < 5; ++day) B(BuildingTypes::FARM).farmRoom->ProcessTurn();
    Give(K::Flower, 0);
    Drag(HudCell(0), SeedCell(1));
    shoot("farm_gardens");
    FarmDialog().ShowUpgrade();
    shoot("farm_upgrade");
    FarmDialog().CloseToVillage();

    // The workshop at level 2: a lit crystal, then the craft under way, then the closed book.
    LevelManager::Instance->SwitchBook(true);
    V().SetupBuilding(BuildingTypes::WORKSHOP, 2, false);
    B(BuildingTypes::WORKSHOP).isLearnOpened = true;
    sm->OpenScreen(&WorkshopDialog(), sm->villageScreen);
    front = WorkshopDialog().gameObject()->Path();
    closeBox();
    for (int i : {0, 2, 4}) {
        Give(i == 2 ? K::Stone : K::Acorn, 0);
        Drag(HudCell(0), ChestCell(i));
    }
    Give(K::Wood, 0);
    Drag(HudCell(0), RecipeCell(0));
    Give(K::Wood, 0);
    Drag(HudCell(0), RecipeCell(1));
    shoot("workshop_lit");
    Table().Craft();
    engine->RunFor(0.35);
    check("workshop_crafting");
    engine->RunFor(2.5);
    Chest().tabs->Prev();
    shoot("workshop_blocked_page");
    Chest().tabs->Next();
    LevelManager::Instance->SwitchBook(false);
    Table().UpdateState();
    WorkshopDialog().OpenBookOfRecipes();
    engine->RunFor(1);
    shoot("workshop_book_closed", box);
    closeBox();
    WorkshopDialog().ShowUpgrade();
    shoot("workshop_upgrade");
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoomsShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
