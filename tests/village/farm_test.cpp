// The farm: planting, the growing days, the two-find harvest and its news, planting over a
// harvest, the gardens a level gives and takes, and the saved gardens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RoomsGame.h"
#include "save/SaveDamaged.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/VillageScreen.h"

namespace {

using namespace villagetest;
using K = FindKinds;

// Adds shortcuts for the farm to the rooms fixture. Tests can run the farm's day step directly, or
// go through real turns with NextPlayerTurn.
class FarmRoom : public RoomsGame {
protected:
    void SetUp() override {
        RoomsGame::SetUp();
        // Dialogs left open by the start of the game are closed first, so the tests begin with the
        // interface clear.
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    }
    Building& Farm() { return B(BuildingTypes::FARM); }
    void SetLevel(int level) { V().SetupBuilding(BuildingTypes::FARM, level, false); }
    // Runs the farm's own turn step without ending the world's turn, so five calls are five
    // growing days and nothing else in the game moves on.
    void Day() { Farm().farmRoom->ProcessTurn(); }
    void Open() {
        ScreenManager::Instance->OpenScreen(&FarmDialog());
        // Opening the screen may bring a modal dialog with it; closing it leaves the cells free
        // for the drags that follow.
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    }
    void NextPlayerTurn() {
        EndTurn();
        // Ending the turn hands control to the rest of the cycle, so the helper runs the engine
        // until the player may act again and fails if that takes longer than the limit.
        ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 30));
    }
};

// Runs one long story through the farm. Where an operation lists no changes, the finds must stay
// exactly where they were.
TEST_F(FarmRoom, EveryOperationChangesTheLedgerExactlyAndSurvivesASave) {
    SetLevel(2);
    Open();
    auto days = [this](int n) { for (int i = 0; i < n; ++i) Day(); };
    // The order is part of the test, since each operation starts from what the one before left. A
    // harvest turns one growing seed into two finds, one in the seed cell and one in the produce
    // cell, so moving the first to the HUD leaves the second to be lost when the garden is planted
    // again.
    const std::vector<RoomOp> ops = {
        {"seeds come to the HUD", [&] { Give(K::Acorn, 0); Give(K::Cowberry, 1); Give(K::Flower, 2); },
         Changes({{"hud", K::Acorn, 1}, {"hud", K::Cowberry, 1}, {"hud", K::Flower, 1}})},
        {"an acorn planted in the first garden", [&] { Drag(HudCell(0), SeedCell(0)); },
         Changes({{"hud", K::Acorn, -1}, {"garden 0 growing", K::Acorn, 1}})},
        {"a flower planted in the second garden", [&] { Drag(HudCell(2), SeedCell(1)); },
         Changes({{"hud", K::Flower, -1}, {"garden 1 growing", K::Flower, 1}})},
        {"four days grow nothing yet", [&] { days(4); }, {}},
        {"the fifth day harvests two finds of each planted kind",
         [&] { days(1); },
         Changes({{"garden 0 growing", K::Acorn, -1}, {"garden 0 seed", K::Acorn, 1}, {"garden 0 produce", K::Acorn, 1},
                  {"garden 1 growing", K::Flower, -1}, {"garden 1 seed", K::Flower, 1}, {"garden 1 produce", K::Flower, 1}})},
        {"a harvested find does not go straight into another garden", [&] { Drag(SeedCell(0), SeedCell(2)); }, {}},
        {"the harvest in the seed cell goes to the HUD", [&] { Drag(SeedCell(0), HudCell(0)); },
         Changes({{"garden 0 seed", K::Acorn, -1}, {"hud", K::Acorn, 1}})},
        {"planting over a harvest loses the find left in the produce cell", [&] { Drag(HudCell(1), SeedCell(0)); },
         Changes({{"hud", K::Cowberry, -1}, {"garden 0 produce", K::Acorn, -1}, {"garden 0 growing", K::Cowberry, 1}})},
        {"a downgrade to level 1 loses the second garden's harvest",
         [&] { Farm().Downgrade(); },
         Changes({{"garden 1 seed", K::Flower, -1}, {"garden 1 produce", K::Flower, -1}})},
        {"and the first garden goes on growing", [&] { days(5); },
         Changes({{"garden 0 growing", K::Cowberry, -1}, {"garden 0 seed", K::Cowberry, 1}, {"garden 0 produce", K::Cowberry, 1}})},
        {"a downgrade to level 0 loses the first garden's harvest too", [&] { Farm().Downgrade(); },
         Changes({{"garden 0 seed", K::Cowberry, -1}, {"garden 0 produce", K::Cowberry, -1}})},
    };
    // The operations capture locals by reference, so they have to be run before this function
    // returns.
    RunOps(ops, [this] { return static_cast<int>(Farm().IsAttention()); });
}

TEST_F(FarmRoom, EverySeedTakesTheFarmsFiveDaysWhateverItsOwnRecordSays) {
    SetLevel(1);
    for (K seed : {K::Acorn, K::Cowberry, K::Flower, K::Root, K::SeaBuckthorn, K::Blueberry, K::IceBerry}) {
        // HUD cell 0 can be used for every seed, because planting empties it again.
        Give(seed, 0);
        Drag(HudCell(0), SeedCell(0));
        ASSERT_TRUE(Garden(0).IsGrowing()) << FindKindName(seed);
        // Days 1 to 4 must leave the garden growing; the call after the loop is day 5 and brings
        // the harvest.
        for (int day = 1; day < 5; ++day) {
            Day();
            EXPECT_TRUE(Garden(0).IsGrowing()) << FindKindName(seed) << " day " << day;
        }
        Day();
        EXPECT_FALSE(Garden(0).IsGrowing()) << FindKindName(seed);
        ASSERT_TRUE(SeedCell(0).HasFind());
        EXPECT_EQ(SeedCell(0).GetFind()->kind, seed);
        EXPECT_EQ(ProduceCell(0).GetFind()->kind, seed);
        // Both cells are emptied so that the next seed goes into a bare garden and its harvest
        // cannot be mistaken for this one.
        SeedCell(0).DestroyFind();
        ProduceCell(0).DestroyFind();
    }
}

TEST_F(FarmRoom, OnlySeedsAreSownAndOnlyInTheLevelsGardens) {
    SetLevel(1);
    // Two wrong moves are prepared: a stone, which is no seed, for the seed cell, and a real seed
    // for the produce cell, where nothing is planted.
    Give(K::Stone, 0);
    Give(K::Acorn, 1);
    const Ledger before = Count();
    Drag(HudCell(0), SeedCell(0));
    Drag(HudCell(1), ProduceCell(0));
    // Comparing the whole ledger shows that both finds are still in the HUD, and the delta in the
    // message names whatever moved.
    EXPECT_EQ(Count(), before) << Show(Delta(before, Count()));
    // The second garden is closed at level 1: its cells are hidden and it grows nothing.
    EXPECT_FALSE(Garden(1).isAv);
    EXPECT_FALSE(SeedCell(1).gameObject()->activeSelf());
    // The bed has three pictures: BedOff for a closed garden, BedOn for an open one at rest and
    // BedGrow while a seed grows.
    EXPECT_EQ(Garden(1).BG->picture(), "UI/Farm/BedOff");
    EXPECT_EQ(Garden(0).BG->picture(), "UI/Farm/BedOn");
    // The acorn is still in HUD cell 1 because the produce cell refused it.
    Drag(HudCell(1), SeedCell(0));
    EXPECT_EQ(Garden(0).BG->picture(), "UI/Farm/BedGrow");
    EXPECT_FALSE(SeedCell(0).gameObject()->activeSelf()) << "a growing garden hides its cells";
    EXPECT_EQ(Garden(0).seedView->picture(), FindsManager::Instance->GetFindSprite(K::Acorn));
}

// Through the real turn cycle: planted on day 3, ripe at the day step that begins day 8; the
// farm's badge and the HUD's village badge show until the farm's dialog opens.
TEST_F(FarmRoom, ASeedPlantedOnDayThreeIsHarvestedWhenDayEightBeginsAndIsNewsUntilTheDialogOpens) {
    SetLevel(1);
    while (WorldManager::Instance->worldTime.daySinceBegin < 3) NextPlayerTurn();
    // The loop stops at the first day that is not below 3, so this makes sure the planting happens
    // on day 3 itself.
    ASSERT_EQ(WorldManager::Instance->worldTime.daySinceBegin, 3);
    Give(K::Blueberry, 0);
    Drag(HudCell(0), SeedCell(0));
    while (WorldManager::Instance->worldTime.daySinceBegin < 7) {
        NextPlayerTurn();
        // Checked as days 4, 5, 6 and 7 begin, which are four growing steps. The fifth comes with
        // day 8: 3 + 5 = 8.
        ASSERT_TRUE(Garden(0).IsGrowing()) << "day " << WorldManager::Instance->worldTime.daySinceBegin;
        ASSERT_FALSE(V().IsNews());
    }
    NextPlayerTurn();
    ASSERT_EQ(WorldManager::Instance->worldTime.daySinceBegin, 8);
    EXPECT_FALSE(Garden(0).IsGrowing());
    EXPECT_EQ(SeedCell(0).GetFind()->kind, K::Blueberry);
    EXPECT_EQ(ProduceCell(0).GetFind()->kind, K::Blueberry);
    EXPECT_TRUE(Farm().IsAttention());
    EXPECT_TRUE(V().IsNews());
    // One more turn without opening the farm: a new day must not clear the news by itself.
    NextPlayerTurn();
    EXPECT_TRUE(Farm().IsAttention()) << "the news waits for the player";
    Open();
    EXPECT_FALSE(Farm().IsAttention());
    EXPECT_FALSE(V().IsNews());
}

TEST_F(FarmRoom, TheDialogOpensOnTheUpgradePageAtLevelZeroAndOnTheGardensAbove) {
    for (int level : {0, 1, 3}) {
        SetLevel(level);
        // The number of plays adds up over the passes, so the opening is checked against the count
        // just before it.
        const int sounds = PlaysOf("FarmOpen");
        Open();
        EXPECT_EQ(PlaysOf("FarmOpen"), sounds + 1);
        EXPECT_EQ(FarmDialog().farmPage->gameObject()->activeSelf(), level > 0) << "level " << level;
        EXPECT_EQ(FarmDialog().upgradeBlock->gameObject()->activeSelf(), level == 0) << "level " << level;
        // A level opens the gardens from the first one on: none at level 0, garden 0 at level 1,
        // and all three at level 3.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Garden(i).isAv, i < level) << "level " << level << " garden " << i;
        // The dialog is closed so that the next pass really opens it again, with the new level.
        FarmDialog().CloseToVillage();
    }
}

TEST_F(FarmRoom, ASavedRecordTheFarmNeverWritesIsDamaged) {
    // The cases depend on level 1: garden 0 is usable, while gardens 1 and 2 are above the level.
    SetLevel(1);
    // Copied by value, so spoiling a record cannot touch the farm's own data.
    const lGardens good = *Farm().farmRoom->GetSaveStructure();
    const int acorn = static_cast<int>(K::Acorn);
    struct Case {
        const char* what;
        std::function<void(lGardens&)> spoil;
    };
    // The arguments of Setup are the find in the seed cell, the find in the produce cell, the days
    // left, whether the garden is usable, and the kind that is growing.
    const Case cases[] = {
        {"a growing garden with a find in its seed cell", [=](lGardens& r) { r.gardens[0].Setup(K::Acorn, K::None, 3, true, K::Acorn); }},
        {"a growing garden with a find in its produce cell", [=](lGardens& r) { r.gardens[0].Setup(K::None, K::Acorn, 3, true, K::Acorn); }},
        {"a growing garden with no days left", [=](lGardens& r) { r.gardens[0].Setup(K::None, K::None, 0, true, K::Acorn); }},
        {"a growing garden with days below zero", [=](lGardens& r) { r.gardens[0].Setup(K::None, K::None, -2, true, K::Acorn); }},
        {"a garden above the level that is usable", [=](lGardens& r) { r.gardens[1].isAv = true; }},
        {"a garden above the level with a harvest", [=](lGardens& r) { r.gardens[2].find2 = acorn; }},
        {"a garden above the level that grows", [=](lGardens& r) { r.gardens[1].Setup(K::None, K::None, 2, false, K::Acorn); }},
        {"an unknown kind", [](lGardens& r) { r.gardens[0].find1 = 500; }},
        {"two gardens", [](lGardens& r) { r.gardens.pop_back(); }},
        {"four gardens", [](lGardens& r) { r.gardens.emplace_back(); }},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh copy of the good record, so the refusal comes from that
        // one change and not from an earlier case.
        lGardens spoilt = good;
        c.spoil(spoilt);
        EXPECT_THROW(V().SetupGardens(std::make_shared<lGardens>(spoilt)), SaveDamaged) << c.what;
    }
    // The opposite check: a properly growing garden, with empty cells and days left, must load.
    // Without it, a loader that refused everything would pass the cases above.
    lGardens growing = good;
    growing.gardens[0].Setup(K::None, K::None, 4, true, K::Acorn);
    EXPECT_NO_THROW(V().SetupGardens(std::make_shared<lGardens>(growing)));
    EXPECT_EQ(Garden(0).growTime, 4) << "the countdown goes on from the saved days";
}

}  // namespace
