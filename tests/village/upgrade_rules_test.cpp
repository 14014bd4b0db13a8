// The upgrade rules: what each step asks for, the highest levels and the Tree's gate.
#include <gtest/gtest.h>

#include <vector>

#include "VillageWorld.h"
#include "village/IBuildingUpgrade.h"

namespace {

using villagetest::VillageWorld;

// The requirement table as the design gives it, by find number: one row per step from level 0.
struct Rules {
    // Picks the building through B(r.type), so a row's place in the table doesn't matter.
    BuildingTypes type;
    // Equals the number of rows in steps, because each row is the way from one level to the next.
    int maxLevel;
    // Indexed as steps[level][cell]. For the Market, steps[0] is {15, 20, 33}, which the cells
    // test below spells out as Board, Rope and Wood.
    std::vector<std::vector<int>> steps;
};

// All nine buildings need a row here. The last test raises buildings only through this table, so a
// building left out would keep its starting level and the "all upgraded" check would no longer
// mean what it says.
const Rules kRules[] = {
    {BuildingTypes::FINDERS, 4, {{33, 15, 15}, {32, 15, 19}, {43, 43, 30}, {16, 15, 24}}},
    {BuildingTypes::BARRACKS, 4, {{32, 15, 15}, {15, 19, 19}, {16, 30, 24}, {19, 30, 16}}},
    {BuildingTypes::SCOUTS, 4, {{32, 32, 33}, {15, 43, 20}, {43, 16, 19}, {24, 16, 24}}},
    {BuildingTypes::PRINCESS, 3, {{43, 30, 24}, {16, 30, 9}, {24, 19, 10}}},
    {BuildingTypes::FARM, 3, {{15, 26, 0}, {20, 15, 0}, {15, 19, 0}}},
    {BuildingTypes::WORKSHOP, 3, {{33, 32, 15}, {15, 20, 15}, {43, 24, 30}}},
    {BuildingTypes::MARKET, 2, {{15, 20, 33}, {32, 20, 15}}},
    {BuildingTypes::WALL, 4, {{33, 33, 33}, {32, 32, 32}, {19, 19, 16}, {30, 19, 30}}},
    {BuildingTypes::TREE, 3, {{20, 20, 41}, {20, 20, 41}, {20, 20, 41}}},
};

// The number of FindKinds::None, as GetRequirements and GetUpgradeState give it for a cell that
// asks for nothing.
constexpr int kNone = 42;

}  // namespace

class UpgradeRules : public VillageWorld {};

// Walks each building's table by level and cell, then steps just outside it on three sides: a
// fourth cell, the level after the last step, and level -1. All three must answer None, so callers
// can ask without checking the range first.
TEST_F(UpgradeRules, EveryStepAsksForItsThreeFindsAndNothingBeyondTheTable) {
    NewVillage();
    for (const Rules& r : kRules) {
        SCOPED_TRACE(static_cast<int>(r.type));
        const IBuildingUpgrade& up = *B(r.type).upgrade;
        EXPECT_EQ(up.GetMaxLevel(), r.maxLevel);
        // An ASSERT, because the loop below indexes steps by level up to maxLevel and a shorter
        // table would be read past its end.
        ASSERT_EQ(static_cast<int>(r.steps.size()), r.maxLevel);
        for (int level = 0; level < r.maxLevel; ++level) {
            for (int cell = 0; cell < 3; ++cell)
                EXPECT_EQ(static_cast<int>(up.GetRequirements(level, cell)), r.steps[level][cell]) << level << "," << cell;
            EXPECT_EQ(static_cast<int>(up.GetRequirements(level, 3)), kNone) << "a fourth cell asks for nothing";
        }
        for (int cell = 0; cell < 3; ++cell) {
            EXPECT_EQ(static_cast<int>(up.GetRequirements(r.maxLevel, cell)), kNone) << "beyond the highest level";
            EXPECT_EQ(static_cast<int>(up.GetRequirements(-1, cell)), kNone);
        }
    }
    // The market stops at level 2; the farm's third cell always wants an acorn.
    EXPECT_EQ(B(BuildingTypes::MARKET).upgrade->GetRequirements(2, 0), FindKinds::None);
    // The same 0 that ends each of the farm's three rows, here checked by the find's name.
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(B(BuildingTypes::FARM).upgrade->GetRequirements(level, 2), FindKinds::Acorn);
}

// IsAvNextLevel weighs the building's own level against the Tree's: the step from 2 to 3 needs the
// Tree at 1 or more, the step from 3 to 4 needs it at 2 or more.
TEST_F(UpgradeRules, TheTreeHoldsBackTheThirdAndFourthLevelsOfThreeHousesAndTheWall) {
    NewVillage();
    struct Case {
        int level;
        int tree;
        bool open;
    };
    // Each row is own level, Tree level, expected answer. {3, 1, false} is one Tree level short
    // for the fourth level, and {4, 0, true} shows that the gate no longer speaks at the top.
    const Case gated[] = {{0, 0, true}, {1, 0, true}, {2, 0, false}, {2, 1, true},  {3, 1, false},
                          {3, 2, true}, {2, 3, true}, {3, 3, true},  {4, 0, true}};
    for (BuildingTypes t : {BuildingTypes::FINDERS, BuildingTypes::BARRACKS, BuildingTypes::SCOUTS, BuildingTypes::WALL})
        for (const Case& c : gated) {
            B(t).level = c.level;
            B(BuildingTypes::TREE).level = c.tree;
            EXPECT_EQ(B(t).upgrade->IsAvNextLevel(), c.open)
                << static_cast<int>(t) << " at " << c.level << ", Tree " << c.tree;
        }
    // No gate anywhere else.
    B(BuildingTypes::TREE).level = 0;
    // The Tree comes last on purpose of the check: the loop below overwrites its level, so the
    // four others must be tried first, while it still stands at 0.
    for (BuildingTypes t : {BuildingTypes::PRINCESS, BuildingTypes::FARM, BuildingTypes::WORKSHOP, BuildingTypes::MARKET,
                            BuildingTypes::TREE})
        for (int level = 0; level <= B(t).upgrade->GetMaxLevel(); ++level) {
            B(t).level = level;
            EXPECT_TRUE(B(t).upgrade->IsAvNextLevel()) << static_cast<int>(t) << " at " << level;
        }
}

TEST_F(UpgradeRules, OnlyTheFarmAndTheWorkshopNeedALevelForTheirOwnPage) {
    NewVillage();
    for (BuildingTypes t : Village::kOrder) {
        // These two have nothing to work with at level 0; the other seven are functional from the
        // start.
        const bool needsLevel = t == BuildingTypes::FARM || t == BuildingTypes::WORKSHOP;
        B(t).level = 0;
        EXPECT_EQ(B(t).upgrade->IsFunctional(), !needsLevel) << static_cast<int>(t);
        B(t).level = 1;
        EXPECT_TRUE(B(t).upgrade->IsFunctional()) << static_cast<int>(t);
    }
}

TEST_F(UpgradeRules, AStepsCellsAskForItsFindsAndAreBlockedAtTheTop) {
    NewVillage();
    Building& market = B(BuildingTypes::MARKET);
    // The false in each pair means the cell is not blocked and can still take its find.
    const std::vector<UpgradeCell> step0 = {{FindKinds::Board, false}, {FindKinds::Rope, false}, {FindKinds::Wood, false}};
    EXPECT_EQ(std::vector<UpgradeCell>(market.upgradeInventory.cells.begin(), market.upgradeInventory.cells.end()), step0);
    // A level set directly leaves the cells as they were; a refill follows the level.
    market.SetLevel(2);
    EXPECT_EQ(std::vector<UpgradeCell>(market.upgradeInventory.cells.begin(), market.upgradeInventory.cells.end()), step0);
    market.SetupUpgradeCells();
    // Level 2 is the Market's highest, so the refill gets None for each cell and blocks it.
    for (const UpgradeCell& c : market.upgradeInventory.cells) EXPECT_EQ(c, (UpgradeCell{FindKinds::None, true}));
    EXPECT_EQ(market.upgradeInventory.GetUpgradeState(), std::vector<int>(3, kNone));
    // At the top, an upgrade does nothing.
    market.Upgrade();
    EXPECT_EQ(market.level, 2);
}

TEST_F(UpgradeRules, AllUpgradedOnlyWhenEveryBuildingIncludingThePrincessIsAtTheTop) {
    NewVillage();
    // Levels are written straight into the field, without a refill, since only the levels are
    // under test here.
    for (const Rules& r : kRules) B(r.type).level = r.maxLevel;
    EXPECT_TRUE(V().IsAllUpgraded());
    // One step short of her 3, with the other eight at their highest, is enough to turn the
    // answer.
    B(BuildingTypes::PRINCESS).level = 2;
    EXPECT_FALSE(V().IsAllUpgraded());
}
