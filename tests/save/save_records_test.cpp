/*
 * Checks the saved-game records in memory, without writing files: what new ones hold, how live
 * rosters are copied into a fixed number of slots, and how whole trees are compared and copied.
 * Filling goes by position, so entry i of a roster belongs to slot i, and what does not fit is
 * counted and logged. The comparison and copying rules matter beyond these tests, since savers
 * take deep copies and tests tell trees apart by content.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "save/SaveTestSupport.h"
#include "save/lGameState.h"

#include <functional>

namespace {

TEST(SaveRecords, NewRecordsHoldTheirInitialValues) {
    const lTroll troll;
    // Empty cells hold the None kind converted to int, unlike the village inventory below, whose
    // cells start at 0.
    EXPECT_EQ(troll.inventory, std::vector<int>(12, static_cast<int>(FindKinds::None)));
    EXPECT_EQ(troll.x, 6);
    EXPECT_EQ(troll.y, 6);
    EXPECT_EQ(lTroll::BagCellsOf(TrollTypes::FINDER), 12);
    EXPECT_EQ(lTroll::BagCellsOf(TrollTypes::PRINCESS), 6);

    const lEnemies roster;
    EXPECT_EQ(roster.enemies.size(), 40u);
    EXPECT_EQ(roster.dens.size(), 20u);
    for (const lEnemy& e : roster.enemies) EXPECT_FALSE(e.isActive);
    for (const lDen& d : roster.dens) EXPECT_FALSE(d.isActive);

    const lDonate shelf;
    EXPECT_EQ(shelf.donatedFinds.size(), 20u);
    for (const lDonatedFind& f : shelf.donatedFinds) EXPECT_FALSE(f.isActive);

    EXPECT_EQ(lMapStructure().sectors.size(), 127u);
    EXPECT_EQ(lVillageInventory().inventory, std::vector<int>(9, 0));
    EXPECT_EQ(lSavedBuilding().UpgradeState, std::vector<int>(3, 0));
    EXPECT_EQ(lQuests().mapEvents, std::vector<int>(4, 0));
    EXPECT_EQ(lGardens().gardens.size(), 3u);
    EXPECT_EQ(lGarden().seed, static_cast<int>(FindKinds::None));

    const lGameState root;
    EXPECT_TRUE(root.weather && root.quests);
    // These records are null until filled, which lets a missing record be told from one with
    // initial values; weather and quests exist from the start.
    EXPECT_FALSE(root.level || root.mapStructure || root.trolls || root.enemies || root.lInterface);
    EXPECT_TRUE(root.buildings.empty());
}

struct RosterEntry {
    bool alive;
    int health;
};

TEST(SaveRecords, EnemySlotsFollowTheRosterAndLeaveOutTheDead) {
    lEnemies record;
    // Gives slot 1 a health of 4 beforehand, so that the test can see whether a dead entry
    // overwrites it. Slot 5 is made active to show that slots past the end of the roster are
    // cleared.
    record.enemies[1].Setup(EnemyKinds::Bee, 3, 4, 6, 6, false, false, TrollTypes::NONE, 0);
    record.enemies[5].isActive = true;
    const std::vector<RosterEntry> roster = {{true, 10}, {false, 20}, {true, 30}};
    auto alive = [](const RosterEntry& e) { return e.alive; };
    auto fill = [](const RosterEntry& e, lEnemy& slot) {
        slot.Setup(EnemyKinds::Ant, 1, e.health, 6, 6, false, false, TrollTypes::NONE, 0);
    };
    // Zero entries were left out for lack of room; the dead one does not count. The third entry
    // goes to slot 2, not to the free slot 1, so positions are kept.
    EXPECT_EQ(record.FillEnemies(roster, alive, fill), 0);
    EXPECT_TRUE(record.enemies[0].isActive);
    EXPECT_EQ(record.enemies[0].health, 10);
    // The dead one's slot is only marked inactive.
    EXPECT_FALSE(record.enemies[1].isActive);
    EXPECT_EQ(record.enemies[1].health, 4);
    EXPECT_TRUE(record.enemies[2].isActive);
    EXPECT_EQ(record.enemies[2].health, 30);
    EXPECT_FALSE(record.enemies[5].isActive);
}

TEST(SaveRecords, LiveEntriesBeyondTheSlotsAreLoggedAsNotSaved) {
    lEnemies record;
    std::vector<RosterEntry> roster(45, {true, 1});
    // Of 45 entries, 25 lie beyond the 20 slots; this one is dead, which leaves 24 live ones
    // unsaved.
    roster[41].alive = false;
    eng::Log::Clear();
    const int leftOut = record.FillDens(roster, [](const RosterEntry& e) { return e.alive; },
                                        [](const RosterEntry&, lDen& slot) { slot.Setup(EnemyKinds::Spider, 9, 6, 6); });
    EXPECT_EQ(leftOut, 24);
    EXPECT_TRUE(eng::Log::Contains("24 live dens beyond the 20 save slots are not saved"));
    EXPECT_EQ(record.dens.size(), 20u);
    for (const lDen& d : record.dens) EXPECT_TRUE(d.isActive);
}

TEST(SaveRecords, HudCellsBeyondTheHudKeepTheirValues) {
    lVillageInventory cells;
    cells.inventory = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Seven values are given for nine cells, so the last two keep 8 and 9 and the vector does not
    // shrink.
    cells.Setup({42, 42, 42, 42, 42, 42, 42});
    EXPECT_EQ(cells.inventory, (std::vector<int>{42, 42, 42, 42, 42, 42, 42, 8, 9}));
}

}  // namespace

namespace {

// The fall-back tests tell which file was applied by comparing trees, so the comparison must see
// every kind of field, and a copy must share no record with its original.
TEST(SaveRecords, TreesCompareByContentAndCopiesShareNothing) {
    const lGameState tree = savetest::MakeFullGameState();
    const lGameState copy = tree.DeepCopy();
    // Equality has to look into the records, since the pointers of a copy differ from those of its
    // original, as the next checks show.
    EXPECT_TRUE(copy == tree);
    EXPECT_NE(copy.trolls.get(), tree.trolls.get());
    EXPECT_NE(copy.mapStructure.get(), tree.mapStructure.get());

    struct Change {
        const char* what;
        std::function<void(lGameState&)> apply;
    };
    for (const Change& c : {
             Change{"an attribute", [](lGameState& s) { s.daySinceBegin += 1; }},
             Change{"a pointed-to record", [](lGameState& s) { s.trolls->scout->health += 1; }},
             Change{"an absent record", [](lGameState& s) { s.quests.reset(); }},
             Change{"an array", [](lGameState& s) { s.buildings[3].level += 1; }},
         }) {
        // A new copy for each change, so that one difference cannot hide a field the comparison
        // overlooks.
        lGameState changed = tree.DeepCopy();
        c.apply(changed);
        EXPECT_FALSE(changed == tree) << c.what;
        // Would fail if the changed tree shared a record with the original, because the change
        // would then show in the original but not in the earlier copy.
        EXPECT_TRUE(copy == tree) << "changing a copy left the original as it was: " << c.what;
    }
}

}  // namespace
