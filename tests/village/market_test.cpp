// The market: the week's shelf at each level, weighing and trading, the tap on an empty shelf
// cell, the restock at the week's start, and the saved shelf and pans.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RoomsGame.h"
#include "frame/flow/TurnHandOff.h"
#include "frame/services/SoundManager.h"
#include "items/FindsDictionary.h"
#include "localisation/LSM.h"
#include "save/SaveDamaged.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/VillageScreen.h"

namespace {

using namespace villagetest;
using K = FindKinds;
using S = BuildingMarketScaleStates;
// Stands for an empty place in the int lists of a market record. Shelf cells that the market's
// level does not reach yet read as kNone too, so a list keeps its full length at each level.
constexpr int kNone = static_cast<int>(K::None);

// The goods this market's trader brings, in shelf order, with their trade values.
const std::vector<K> kOffer = {K::Wood, K::Board, K::IronBar, K::Rope, K::Glass, K::GoldBar};

// Fixture for tests on a running game with no modal dialog left on top. A test that needs a
// certain level sets it before opening the dialog. Cells go by index: the shelf has six, 0 to 5,
// and each pan has two.
class MarketRoom : public RoomsGame {
protected:
    void SetUp() override {
        RoomsGame::SetUp();
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    }
    void SetLevel(int level) { V().SetupBuilding(BuildingTypes::MARKET, level, false); }
    // Modal dialogs are closed again after the screen opens, so that the drags and the message
    // checks that follow start with none in the way.
    void Open() {
        ScreenManager::Instance->OpenScreen(&MarketDialog());
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    }
    // Gives one int per shelf cell in cell order, so a test can check where a good lies as well as
    // whether it is there.
    std::vector<int> ShelfKinds() { return Market().GetMarketFinds(); }
    S Scales() { return Market().scales->state; }
};

TEST_F(MarketRoom, EachLevelLaysItsGoodsAndBlocksTheRestShowingEveryKindFaintly) {
    for (int level = 0; level <= 2; ++level) {
        SetLevel(level);
        // Two goods more per level: 2 at level 0, 4 at level 1 and all 6 at level 2, where no cell
        // is left for the blocked branch below.
        const int goods = 2 * level + 2;
        for (int i = 0; i < 6; ++i) {
            // The kind a cell is meant for does not depend on the level, so it is checked on
            // blocked cells as well as on filled ones.
            EXPECT_EQ(Shelf(i).requFind, kOffer[static_cast<size_t>(i)]) << "level " << level << " cell " << i;
            if (i < goods) {
                ASSERT_TRUE(Shelf(i).HasFind()) << "level " << level << " cell " << i;
                EXPECT_EQ(Shelf(i).GetFind()->kind, kOffer[static_cast<size_t>(i)]);
                EXPECT_NE(Shelf(i).state, CellStates::BLOCKED);
            } else {
                EXPECT_FALSE(Shelf(i).HasFind()) << "level " << level << " cell " << i;
                EXPECT_EQ(Shelf(i).state, CellStates::BLOCKED);
            }
        }
    }
}

// Each step of a market day with the exact change it makes, and after each a save and a load
// that bring back the same finds, cells and scales.
TEST_F(MarketRoom, EveryOperationChangesTheLedgerExactlyAndSurvivesASave) {
    // Level 2 fills all six shelf cells; the steps below take goods from cells 2, 3 and 5.
    SetLevel(2);
    Open();
    struct Op {
        const char* what;
        std::function<void()> run;
        Ledger change;
        S scales;
    };
    // Builds a step and does not run it: the result must be called, as in give(K::Sand, 3)(). The
    // kind and cell are captured by value, so they outlive this call.
    auto give = [this](K kind, int cell) { return [this, kind, cell] { Give(kind, cell); }; };
    // The steps run on one market and each starts from what the last one left, so their order
    // matters. Each change is the net of its whole step: Sand and Acorn pass through the HUD
    // within one step, so only the player's pan shows them. The restock brings back the IronBar
    // from the market's pan and the Rope and GoldBar traded away earlier; Wood and Board never
    // left the shelf and so are not in its change.
    const std::vector<Op> ops = {
        {"two cheap finds come to the HUD", [&] { Give(K::Fish, 0); Give(K::Wood, 1); },
         Changes({{"hud", K::Fish, 1}, {"hud", K::Wood, 1}}), S::NoGoods},
        {"the Fish onto the player's pan", [&] { Drag(HudCell(0), PlayerPan(0)); },
         Changes({{"hud", K::Fish, -1}, {"player pan", K::Fish, 1}}), S::NoGoods},
        {"the Wood onto the player's pan", [&] { Drag(HudCell(1), PlayerPan(1)); },
         Changes({{"hud", K::Wood, -1}, {"player pan", K::Wood, 1}}), S::NoGoods},
        {"the gold bar onto the market's pan", [&] { Drag(Shelf(5), MarketPan(0)); },
         Changes({{"shelf", K::GoldBar, -1}, {"market pan", K::GoldBar, 1}}), S::Equal},
        {"equal weights trade: two cheap finds for one dear good", [&] { Market().Trade(); },
         Changes({{"player pan", K::Fish, -1}, {"player pan", K::Wood, -1}, {"market pan", K::GoldBar, -1},
                  {"player pan", K::GoldBar, 1}}),
         S::NoGoods},
        {"the gold bar to the HUD", [&] { Drag(PlayerPan(0), HudCell(2)); },
         Changes({{"player pan", K::GoldBar, -1}, {"hud", K::GoldBar, 1}}), S::NoGoods},
        {"an empty market pan never trades, even against a full player's pan",
         [&] { give(K::Sand, 3)(); give(K::Acorn, 4)(); Drag(HudCell(3), PlayerPan(0)); Drag(HudCell(4), PlayerPan(1)); Market().Trade(); },
         Changes({{"player pan", K::Sand, 1}, {"player pan", K::Acorn, 1}}), S::NoGoods},
        {"a heavier player's pan trades; the surplus is lost",
         [&] { Drag(Shelf(3), MarketPan(1)); Market().Trade(); },
         Changes({{"player pan", K::Sand, -1}, {"player pan", K::Acorn, -1}, {"shelf", K::Rope, -1}, {"player pan", K::Rope, 1}}),
         S::NoGoods},
        {"one point light does not trade",
         [&] { Drag(PlayerPan(0), HudCell(3)); give(K::Wood, 4)(); Drag(HudCell(4), PlayerPan(0)); Drag(Shelf(2), MarketPan(0));
               Market().Trade(); },
         Changes({{"player pan", K::Rope, -1}, {"hud", K::Rope, 1}, {"player pan", K::Wood, 1}, {"shelf", K::IronBar, -1},
                  {"market pan", K::IronBar, 1}}),
         S::MarketWin},
        {"the week's restock destroys the market pan's goods and keeps the player's",
         [&] { V().GetBuilding(BuildingTypes::MARKET).marketRoom->ResetGoods(); },
         Changes({{"market pan", K::IronBar, -1}, {"shelf", K::IronBar, 1}, {"shelf", K::Rope, 1}, {"shelf", K::GoldBar, 1}}),
         S::NoGoods},
    };
    // A RoomOp carries no expected scales, so these stay in ops and the last callback looks them
    // up by step index. Both lists must therefore keep the same order and length.
    std::vector<RoomOp> steps;
    for (const Op& op : ops) steps.push_back({op.what, op.run, op.change});
    RunOps(steps, [this] { return static_cast<int>(Scales()); },
           [&](size_t i) { EXPECT_EQ(Scales(), ops[i].scales) << ops[i].what; });
}

TEST_F(MarketRoom, WeighingFollowsBothPansAndTheButtonShowsWhetherATradeWouldGo) {
    // Transcribed from the rules: market weight 0 is no goods; then the lighter side loses.
    struct Case {
        int player, market;
        S state;
        const char* picture;
    };
    // The state and the picture are separate results. With 7 against 0 the beam tips to the
    // player's side (StateRight), yet the state is NoGoods because the market's pan weighs
    // nothing; with 0 against 0 the state is the same but the beam is level.
    const Case cases[] = {{0, 0, S::NoGoods, "StateEqual"},  {7, 0, S::NoGoods, "StateRight"}, {4, 5, S::MarketWin, "StateLeft"},
                          {5, 5, S::Equal, "StateEqual"},    {6, 5, S::PlayerWin, "StateRight"}};
    Open();
    auto& scales = *Market().scales;
    for (const Case& c : cases) {
        // The weights are given straight to the scales, with no finds on the pans, so these cases
        // do not depend on what any find is worth.
        scales.Setup(c.player, c.market);
        EXPECT_EQ(scales.state, c.state) << c.player << " against " << c.market;
        // Exactly one picture may be active, but both weights must be written to all three, the
        // hidden ones included. The market's weight is on the left and the player's on the right.
        for (const char* name : {"StateLeft", "StateEqual", "StateRight"}) {
            eng::GameObject* picture = scales.gameObject()->Find(name);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->activeSelf(), std::string(name) == c.picture) << name << " for " << c.player << "/" << c.market;
            auto* state = picture->GetComponent<MarketScalesState>();
            EXPECT_EQ(state->leftValue->text(), std::to_string(c.market));
            EXPECT_EQ(state->rightValue->text(), std::to_string(c.player));
        }
        // The button follows the state and not the tilt: 7 against 0 leans to the player but
        // leaves the button passive.
        const bool active = c.state == S::Equal || c.state == S::PlayerWin;
        EXPECT_EQ(scales.view->buttonTrade->image()->picture(),
                  active ? "UI/Market/ButtonTradeActive" : "UI/Market/ButtonTradePassive");
    }
}

TEST_F(MarketRoom, QuestFindsAndFindsFromTheWrongCellsStayWhereTheyAre) {
    SetLevel(2);
    Open();
    Give(K::Pearl, 0);
    Give(K::Stone, 1);
    // The ledger counts finds by place and kind, so an equal count after the drags below means
    // that no find changed place.
    const Ledger before = Count();
    // The same HUD cell can serve for all three drags because each refusal must put the Pearl back
    // in it.
    for (ICellController* target : {&PlayerPan(0), &MarketPan(0), &Shelf(0)}) Drag(HudCell(0), *target);
    // Goods go from the shelf to the market's pan only; the HUD's finds to the player's pan only.
    Drag(HudCell(1), MarketPan(1));
    Drag(Shelf(1), PlayerPan(1));
    EXPECT_EQ(Count(), before) << Show(Delta(before, Count()));
    // Goods on the shelf cannot be thrown away from their menu.
    EXPECT_FALSE(Shelf(1).GetFind()->IsAvDrop());
}

TEST_F(MarketRoom, ATapOnAnEmptyShelfCellSaysWhenItsGoodComes) {
    SetLevel(0);
    Open();
    // Empties a cell that level 0 does stock, so its good is missing only until the next restock
    // and the message speaks of the week.
    Drag(Shelf(0), MarketPan(0));
    auto& usable = static_cast<CellControllerMarket&>(Shelf(0));
    usable.ShowRequirement();
    EXPECT_EQ(BoxHeader(), FindsManager::Instance->dictionary->GetSFind(K::Wood)->fName());
    EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_MarketNeedWeek_d));
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    // Cell 5 is blocked at level 0, where only cells 0 and 1 are stocked, so the message asks for
    // an upgrade instead.
    static_cast<CellControllerMarket&>(Shelf(5)).ShowRequirement();
    EXPECT_EQ(BoxHeader(), FindsManager::Instance->dictionary->GetSFind(K::GoldBar)->fName());
    EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_MarketNeedUpgrade_d));
}

TEST_F(MarketRoom, TheWeeksFirstDayRestocksInTheRealTurnCycleKeepingThePlayersPan) {
    SetLevel(1);
    Open();
    Give(K::Flower, 0);
    Drag(HudCell(0), PlayerPan(1));
    Drag(Shelf(3), MarketPan(0));
    // Moves the Board into the cell the Rope has just left. The shelf is now both short of a good
    // and out of order, and the restock has to put both right.
    Drag(Shelf(1), Shelf(3));
    ASSERT_EQ(ShelfKinds(), (std::vector<int>{static_cast<int>(K::Wood), kNone, static_cast<int>(K::IronBar), static_cast<int>(K::Board), kNone, kNone}));
    // Day 6 needs two turns to reach the new week: the first ends on day 7 with the pans
    // untouched, the second on day 1 with the restock done.
    WorldManager::Instance->worldTime.dayOfWeek = 6;
    EndTurn();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 30));
    ASSERT_EQ(WorldManager::Instance->worldTime.dayOfWeek, 7);
    EXPECT_EQ(MarketPan(0).GetFind()->kind, K::Rope) << "no restock before the week ends";
    EndTurn();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 30));
    ASSERT_EQ(WorldManager::Instance->worldTime.dayOfWeek, 1);
    // Level 1 stocks cells 0 to 3 in offer order, so the Board must be back in cell 1 and the Rope
    // in cell 3.
    std::vector<int> fresh(6, kNone);
    for (int i = 0; i < 4; ++i) fresh[static_cast<size_t>(i)] = static_cast<int>(kOffer[static_cast<size_t>(i)]);
    EXPECT_EQ(ShelfKinds(), fresh);
    EXPECT_EQ(Market().GetMarketScales(), (std::vector<int>{kNone, kNone}));
    EXPECT_EQ(Market().GetPlayerScales(), (std::vector<int>{kNone, static_cast<int>(K::Flower)}));
}

TEST_F(MarketRoom, GoodsWorthNothingNeverTrade) {
    SetLevel(1);
    Open();
    // Works on a copy of the current record, so the shelf stays valid and only the pans differ.
    // Loading is the way in here because drags bring only shelf goods to the market's pan, and
    // Water is not one of them.
    lMarketOffer saved = *V().GetBuilding(BuildingTypes::MARKET).marketRoom->GetSaveStructure();
    saved.scalesMarket = {static_cast<int>(K::Water), kNone};
    saved.scalesPlayer = {static_cast<int>(K::Stone), kNone};
    V().SetupMarketOffer(std::make_shared<lMarketOffer>(saved));
    // The market's pan does hold a find, but one of no weight: the scales judge by weight, not by
    // whether the pan is empty.
    EXPECT_EQ(Scales(), S::NoGoods);
    const Ledger before = Count();
    Market().Trade();
    EXPECT_EQ(Count(), before);
}

TEST_F(MarketRoom, ASavedRecordTheMarketNeverWritesIsDamaged) {
    SetLevel(1);
    // At level 1 shelf cells 0 to 3 are open, which makes cell 4 the blocked one in the cases
    // below.
    const lMarketOffer good = *V().GetBuilding(BuildingTypes::MARKET).marketRoom->GetSaveStructure();
    struct Case {
        const char* what;
        std::function<void(lMarketOffer&)> spoil;
    };
    const int pearl = static_cast<int>(K::Pearl);
    const Case cases[] = {
        {"a quest find on the player's pan", [=](lMarketOffer& r) { r.scalesPlayer[0] = pearl; }},
        {"a quest find on the market's pan", [=](lMarketOffer& r) { r.scalesMarket[1] = pearl; }},
        {"a quest find on the shelf", [=](lMarketOffer& r) { r.cellsMarket[0] = pearl; }},
        {"a find on a blocked shelf cell", [](lMarketOffer& r) { r.cellsMarket[4] = static_cast<int>(K::Rope); }},
        {"an unknown kind", [](lMarketOffer& r) { r.cellsMarket[1] = 999; }},
        {"a short shelf", [](lMarketOffer& r) { r.cellsMarket.pop_back(); }},
        {"an empty shelf", [](lMarketOffer& r) { r.cellsMarket.clear(); }},
        {"a long pan", [](lMarketOffer& r) { r.scalesMarket.push_back(kNone); }},
        {"a short player's pan", [](lMarketOffer& r) { r.scalesPlayer.pop_back(); }},
    };
    for (const Case& c : cases) {
        // Each case spoils its own fresh copy, so a throw can come only from that one change.
        lMarketOffer spoilt = good;
        c.spoil(spoilt);
        EXPECT_THROW(V().SetupMarketOffer(std::make_shared<lMarketOffer>(spoilt)), SaveDamaged) << c.what;
    }
    // The untouched record must still load after all the refused ones, which shows that it was the
    // spoiling that made them fail.
    EXPECT_NO_THROW(V().SetupMarketOffer(std::make_shared<lMarketOffer>(good)));
}

TEST_F(MarketRoom, TheDialogOpensOnTheMarketPageAtEveryLevelWithItsSound) {
    for (int level : {0, 2}) {
        SetLevel(level);
        // Attention is switched on first so that the check below proves that opening the dialog
        // clears it.
        V().GetBuilding(BuildingTypes::MARKET).SwitchAttention(true);
        // The count is read anew in each round because the plays of the earlier round are still in
        // it.
        const int sounds = PlaysOf("MarketOpen");
        Open();
        EXPECT_EQ(PlaysOf("MarketOpen"), sounds + 1);
        EXPECT_TRUE(Market().gameObject()->activeInHierarchy()) << "level " << level;
        EXPECT_FALSE(MarketDialog().upgradeBlock->gameObject()->activeSelf());
        EXPECT_FALSE(V().GetBuilding(BuildingTypes::MARKET).isAttention);
        MarketDialog().ShowUpgrade();
        EXPECT_FALSE(Market().gameObject()->activeSelf());
        EXPECT_TRUE(MarketDialog().upgradeBlock->gameObject()->activeSelf());
        MarketDialog().CloseToVillage();
        EXPECT_TRUE(ScreenManager::Instance->villageScreen->gameObject()->activeSelf());
    }
}

}  // namespace

namespace {

using namespace villagetest;

class MarketNewGame : public RoomsGame {};

// No level is set here, so this checks the shelf as a new game lays it: two goods, as many as
// level 0 holds.
TEST_F(MarketNewGame, ANewGameShelvesTheFirstTwoGoodsAndKeepsThemThroughTurns) {
    const std::vector<int> two = {static_cast<int>(FindKinds::Wood), static_cast<int>(FindKinds::Board), 42, 42, 42, 42};
    EXPECT_EQ(Market().GetMarketFinds(), two);
    for (int turn = 0; turn < 3; ++turn) {
        EndTurn();
        ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 30));
        EXPECT_EQ(Market().GetMarketFinds(), two) << "turn " << turn;
    }
}

}  // namespace
