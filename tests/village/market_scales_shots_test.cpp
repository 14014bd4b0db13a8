// Pictures of the market's scales as a player reads them, in both languages and at two screen
// sizes: each pan hangs from its end of the beam (the heavier one lower), each shows whose it is,
// a good dropped on the wrong pan is refused with a mark there and the right pan lit, the menu of
// a shelf good stays off the title and fits its one item, and a trade is marked on the player's
// pan. Written when VORLINS_SHOTS_DIR names a folder.
#include <gtest/gtest.h>

#include <string>

#include "RoomsGame.h"
#include "engine/canvas.h"
#include "items/screens/FindMenu.h"
#include "support/Pictures.h"
#include "village/screens/VillageScreen.h"

namespace {

using namespace villagetest;
using K = FindKinds;

struct Shot {
    const char* lang;
    int w, h;
};

eng::Rect RectOf(const eng::GameObject& o) { return eng::UiScreenRect(o).value_or(eng::Rect{}); }
eng::Rect RectOf(const eng::Component& c) { return RectOf(*c.gameObject()); }

bool Meet(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether something named `name` is drawn on the cell now.
bool Marked(const ICellController& cell, const char* name) {
    const eng::GameObject* mark = cell.gameObject()->Find(name);
    return mark && mark->activeInHierarchy();
}

class MarketScalesShots : public RoomsGame, public ::testing::WithParamInterface<Shot> {
protected:
    void SetUp() override { test::GameFixture::SetUp(); }

    // How far the pan's cells hang below the player's pan's, in screen pixels (y runs down).
    float MarketPanDrop() { return RectOf(MarketPan(0)).y - RectOf(PlayerPan(0)).y; }
    // A pan's weight label over the pan's own cells' centre line, in every state alike.
    float LabelBelow(const eng::Label& label, ICellController& cell) { return RectOf(label).Center().y - RectOf(cell).Center().y; }
};

TEST_P(MarketScalesShots, PansBeamAndDrops) {
    const Shot s = GetParam();
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
    auto* sm = ScreenManager::Instance;
    for (BuildingTypes t : Village::kOrder) V().GetBuilding(t).SwitchOn(true);
    V().SetupBuilding(BuildingTypes::MARKET, 1, false);
    B(BuildingTypes::MARKET).isLearnOpened = true;
    sm->OpenScreen(&MarketDialog(), sm->villageScreen);
    sm->interfaceBlock->CloseAllModalDialogs();
    engine->RunFor(0.5);
    const std::string front = MarketDialog().gameObject()->Path();
    const std::string tag = std::string("_") + s.lang + "_" + std::to_string(s.w) + ".png";
    auto shoot = [&](const char* what, float settle = 0.3f) {
        engine->RunFor(settle);
        test::CheckPicture(*engine, front, std::string("market_") + what + tag);
    };
    const float scale = s.h / 720.f;
    MarketScalesStates& states = *Market().scales->view->states;

    // The beam's tilt carries the pans: level pans for equal weights, the heavier one lower.
    struct Hang {
        const char* what;
        std::function<void()> load;
        int sign;  // +1: the market's pan lower, 0: level, -1: the player's pan lower
        MarketScalesState* shown;
    };
    // A rope (3) on the market's pan against a fish (3), then a fish and a blueberry (1).
    Give(K::Fish, 0);
    Give(K::Blueberry, 1);
    const std::vector<Hang> hangs = {
        {"pans_empty", [] {}, 0, states.stateEqual},
        {"pans_market_heavier", [&] { Drag(Shelf(3), MarketPan(0)); }, +1, states.stateLeft},
        {"pans_equal", [&] { Drag(HudCell(0), PlayerPan(0)); }, 0, states.stateEqual},
        {"pans_player_heavier", [&] { Drag(HudCell(1), PlayerPan(1)); }, -1, states.stateRight},
    };
    float labelGap = 0;
    for (size_t i = 0; i < hangs.size(); ++i) {
        const Hang& h = hangs[i];
        h.load();
        engine->Step();
        const float drop = MarketPanDrop();
        if (h.sign == 0)
            EXPECT_NEAR(drop, 0, 1) << h.what << ": the pans should hang level";
        else
            EXPECT_GT(drop * h.sign, 30 * scale) << h.what << ": the heavier pan should hang lower, by the beam's tilt";
        // Each weight stays on its pan's plate, whatever the beam does.
        const float gapLeft = LabelBelow(*h.shown->leftValue, MarketPan(0));
        const float gapRight = LabelBelow(*h.shown->rightValue, PlayerPan(0));
        EXPECT_NEAR(gapLeft, gapRight, 1) << h.what;
        if (i == 0) labelGap = gapLeft;
        // Nothing of the pans' plates runs under the trade button.
        const eng::Rect button = RectOf(*Market().scales->view->buttonTrade);
        for (const eng::Label* weight : {h.shown->leftValue, h.shown->rightValue})
            EXPECT_FALSE(Meet(RectOf(*weight), button)) << h.what << ": a weight meets the trade button";
        for (const char* owner : {"MarketPan/Owner", "PlayerPan/Owner"}) {
            if (const eng::GameObject* o = Market().scales->gameObject()->Find(owner)) {
                EXPECT_FALSE(Meet(RectOf(*o), button)) << h.what << ": " << owner << " meets the trade button";
            }
        }
        EXPECT_NEAR(gapLeft, labelGap, 1) << h.what << ": the market's weight left its pan";
        shoot(h.what);
    }

    // Each pan says whose it is.
    for (const char* pan : {"MarketPan/Owner", "PlayerPan/Owner"}) {
        const eng::GameObject* owner = Market().scales->gameObject()->Find(pan);
        EXPECT_TRUE(owner && owner->activeInHierarchy()) << pan << " is not shown";
    }

    // Lifting a find of the player's storage lights the player's pan only.
    Drag(PlayerPan(1), HudCell(1));
    Drag(PlayerPan(0), HudCell(0));
    CellsManager::Instance->FindIsDragging(*HudCell(0).GetFind());
    for (int i : {0, 1}) {
        EXPECT_EQ(PlayerPan(i).state, CellStates::AVAILABLE) << "the player's pan does not light under a lifted find";
        EXPECT_NE(MarketPan(i).state, CellStates::AVAILABLE) << "the market's pan lights under the player's find";
    }
    shoot("lift", 0.1f);
    CellsManager::Instance->FindIsDropped();
    Drag(HudCell(0), PlayerPan(0));
    Drag(HudCell(1), PlayerPan(1));

    // A find of the player's storage dropped on the market's pan: it goes back, the pan shows
    // the refusal and the player's pan lights where it may go.
    Drag(PlayerPan(1), HudCell(1));
    ::Find* fish = PlayerPan(0).GetFind();
    ASSERT_NE(fish, nullptr);
    Drag(PlayerPan(0), HudCell(0));
    Drag(HudCell(0), MarketPan(1));
    EXPECT_EQ(HudCell(0).GetFind(), fish) << "the refused find should go back to its cell";
    EXPECT_TRUE(Marked(MarketPan(1), "Refused")) << "the refused drop leaves no mark on the market's pan";
    for (int i : {0, 1}) EXPECT_TRUE(Marked(PlayerPan(i), "Hint")) << "the player's pan does not light for the find";
    EXPECT_FALSE(Marked(Shelf(0), "Hint")) << "only the cells that take the find light";
    shoot("refused", 0.15f);
    // A shelf good dropped on the player's pan: the same, the other way round.
    engine->RunFor(1.5);
    EXPECT_FALSE(Marked(MarketPan(1), "Refused")) << "the refusal should not stay";
    Drag(Shelf(0), PlayerPan(1));
    EXPECT_TRUE(Shelf(0).HasFind()) << "a shelf good cannot go on the player's pan";
    EXPECT_TRUE(Marked(PlayerPan(1), "Refused"));
    EXPECT_TRUE(Marked(MarketPan(1), "Hint"));
    shoot("refused_good", 0.15f);
    engine->RunFor(1.5);

    // The menu of a shelf good: only the book's item, in a menu of its size, off the title.
    sm->interfaceBlock->OpenFindMenu(Shelf(0).GetFind());
    engine->Step();
    FindMenu& menu = *FindMenu::Current();
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_FALSE(menu.drop->gameObject()->activeSelf());
    const eng::Rect bg = RectOf(*menu.gameObject()->Find("Bg")), item = RectOf(*menu.openBook);
    EXPECT_LT(bg.w, item.w * 1.6f) << "the menu is twice as wide as its one item";
    EXPECT_NEAR(bg.Center().x, item.Center().x, 2) << "the item is not in the menu's middle";
    const eng::Rect title = RectOf(*MarketDialog().gameObject()->Find("Title"));
    EXPECT_FALSE(Meet(bg, title)) << "the menu covers the room's title";
    shoot("menu", 0.1f);
    sm->interfaceBlock->CloseFindMenu();

    // A trade: the bought good lies on the player's pan, marked as just bought for a moment.
    Drag(HudCell(0), PlayerPan(0));
    ASSERT_TRUE(Market().scales->IsAvTrade());
    Market().Trade();
    engine->RunFor(0.2);
    const eng::GameObject* deal = Market().playerCells->gameObject()->Find("Deal");
    ASSERT_NE(deal, nullptr) << "the trade shows no sign";
    EXPECT_TRUE(deal->activeInHierarchy()) << "the trade shows no sign";
    EXPECT_TRUE(Meet(RectOf(*deal), RectOf(PlayerPan(0)))) << "the trade's sign is not on the player's pan";
    shoot("deal", 0.1f);
    engine->RunFor(2);
    EXPECT_FALSE(deal->activeInHierarchy()) << "the trade's sign should pass";
    EXPECT_EQ(PlayerPan(0).GetFind()->kind, K::Rope);
    shoot("after_deal");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MarketScalesShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
