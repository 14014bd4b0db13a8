/*
 * Pins down the rules a loaded game state must meet. The first two tests check plain predicates
 * for map cells and find kinds; the rest start from MakeFullGameState, a tree expected to pass as
 * it is, change a few fields and run ValidateLoadedGameState. That call either throws SaveDamaged,
 * with a text naming the broken rule, or returns after raising low walk prices in place. Other
 * tests mark where the rules end: short bags, certain absent records and leftovers in inactive
 * slots are no damage.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SaveTestSupport.h"
#include "map/kinds/MapGrid.h"
#include "save/SaveDamaged.h"
#include "save/SaveValidation.h"
#include "save/lGameState.h"

namespace {

using savetest::MakeFullGameState;

TEST(SaveValidation, MapIsTheHexagonOfRadiusSixAroundTheVillage) {
    // A hexagon of radius 6 has 1 + 6 * (1 + 2 + 3 + 4 + 5 + 6) = 127 cells. By rows that is 7 up
    // to 12, then 13 in the middle row, then 12 back down to 7.
    EXPECT_EQ(kMapSectorCount, 127);
    EXPECT_TRUE(IsMapCell(6, 6));
    EXPECT_EQ(RingOfCell(6, 6), 0);
    // Row ends: the middle row spans the grid, the top row x 3 to 9, and the odd row below it,
    // shifted half a cell right, x 2 to 9.
    EXPECT_TRUE(IsMapCell(0, 6));
    EXPECT_TRUE(IsMapCell(12, 6));
    EXPECT_TRUE(IsMapCell(3, 0));
    EXPECT_TRUE(IsMapCell(9, 0));
    EXPECT_FALSE(IsMapCell(2, 0));
    EXPECT_FALSE(IsMapCell(10, 0));
    EXPECT_FALSE(IsMapCell(1, 1));
    EXPECT_TRUE(IsMapCell(2, 1));
    EXPECT_TRUE(IsMapCell(9, 1));
    EXPECT_FALSE(IsMapCell(10, 1));
    // (0, 0) lies inside the 13 by 13 grid but in a corner the hexagon cuts off, so a range check
    // on x and y alone would accept it.
    EXPECT_FALSE(IsMapCell(0, 0));
    EXPECT_FALSE(IsMapCell(13, 6));
    EXPECT_FALSE(IsMapCell(-1, 6));
    // (12, 6) is six steps along the middle row. (3, 0) is six rows up, and each diagonal step
    // also moves half a cell left, taking x from 6 to 3, so both corners lie in ring 6.
    EXPECT_EQ(RingOfCell(12, 6), 6);
    EXPECT_EQ(RingOfCell(3, 0), 6);
}

TEST(SaveValidation, FindKindNumbers) {
    EXPECT_TRUE(IsValidFindKind(0));
    EXPECT_TRUE(IsValidFindKind(42));
    EXPECT_TRUE(IsValidFindKind(77));
    EXPECT_TRUE(IsValidFindKind(88));
    // 77 and 88 are both valid, so an upper bound of 88 alone would let these ten numbers through.
    for (int unassigned = 78; unassigned <= 87; ++unassigned) EXPECT_FALSE(IsValidFindKind(unassigned));
    EXPECT_FALSE(IsValidFindKind(-1));
    EXPECT_FALSE(IsValidFindKind(89));
}

TEST(SaveValidation, FullTreeIsValidAndLowWalkPricesAreMended) {
    lGameState state = MakeFullGameState();
    // Prices below 1 are repaired instead of refused: CheckGameState must not throw on them, and
    // ValidateLoadedGameState then writes 1 over both 0 and -7. Sector 5 must come out with 3, so
    // higher prices are not flattened.
    state.mapStructure->sectors[3].walkPrice = 0;
    state.mapStructure->sectors[4].walkPrice = -7;
    EXPECT_NO_THROW(CheckGameState(state));
    ValidateLoadedGameState(state);
    EXPECT_EQ(state.mapStructure->sectors[3].walkPrice, 1);
    EXPECT_EQ(state.mapStructure->sectors[4].walkPrice, 1);
    EXPECT_EQ(state.mapStructure->sectors[5].walkPrice, 3);
}

TEST(SaveValidation, EachBrokenRuleIsNamed) {
    struct Case {
        const char* reason;  // a fragment of the message
        std::function<void(lGameState&)> breakIt;
    };
    // Many changes sit just past a limit: popping one of 127 sectors leaves 126, and one more find
    // in the warrior's full bag of 6 makes 7. Copying sector 8 over sector 9 keeps the count right
    // but makes two entries share a cell. A lone byte 0xD0 starts a two-byte UTF-8 sequence that
    // never ends, while a carriage return is valid UTF-8 and needs a rule of its own.
    const Case cases[] = {
        {"sector 3 has x 13", [](lGameState& s) { s.mapStructure->sectors[3].x = 13; }},
        {"sector 3 has y -1", [](lGameState& s) { s.mapStructure->sectors[3].y = -1; }},
        {"sector 0 is at (0, 0), outside the map", [](lGameState& s) { s.mapStructure->sectors[0].x = 0, s.mapStructure->sectors[0].y = 0; }},
        {"repeats the cell", [](lGameState& s) { s.mapStructure->sectors[9] = s.mapStructure->sectors[8]; }},
        {"126 sector entries, not 127", [](lGameState& s) { s.mapStructure->sectors.pop_back(); }},
        {"128 sector entries", [](lGameState& s) { s.mapStructure->sectors.push_back(s.mapStructure->sectors[0]); }},
        {"sector 2 has sectorType 13", [](lGameState& s) { s.mapStructure->sectors[2].sectorType = 13; }},
        {"sector 2 has sectorState 2", [](lGameState& s) { s.mapStructure->sectors[2].sectorState = 2; }},
        {"sector 2 has findKind 80", [](lGameState& s) { s.mapStructure->sectors[2].findKind = 80; }},
        {"sector 2 has newSectorType -1", [](lGameState& s) { s.mapStructure->sectors[2].newSectorType = -1; }},
        {"sector 2 has radius 7", [](lGameState& s) { s.mapStructure->sectors[2].radius = 7; }},
        {"sector 2 has radius 0 but lies in ring", [](lGameState& s) { s.mapStructure->sectors[2].radius = 0; }},
        {"level has numLevel 34", [](lGameState& s) { s.level->numLevel = 34; }},
        {"level has numLevel -1", [](lGameState& s) { s.level->numLevel = -1; }},
        {"dayOfWeek 8", [](lGameState& s) { s.dayOfWeek = 8; }},
        {"daySinceBegin 0", [](lGameState& s) { s.daySinceBegin = 0; }},
        {"no level", [](lGameState& s) { s.level.reset(); }},
        {"no mapStructure", [](lGameState& s) { s.mapStructure.reset(); }},
        {"no trolls", [](lGameState& s) { s.trolls.reset(); }},
        {"no interface", [](lGameState& s) { s.lInterface.reset(); }},
        {"17 cellsInventory entries, not 18", [](lGameState& s) { s.workshopInventory->cellsInventory.pop_back(); }},
        {"has cellsCraftTable 78", [](lGameState& s) { s.workshopInventory->cellsCraftTable[0] = 78; }},
        {"shelf entry 2 has donateVar 15", [](lGameState& s) { s.donate->donatedFinds[2].donateVar = 15; }},
        {"21 donatedFinds entries", [](lGameState& s) { s.donate->donatedFinds.emplace_back(); }},
        {"5 cellsMarket entries", [](lGameState& s) { s.marketOffer->cellsMarket.pop_back(); }},
        {"has scalesPlayer 87", [](lGameState& s) { s.marketOffer->scalesPlayer[1] = 87; }},
        {"10 inventory entries, not 9", [](lGameState& s) { s.villageCells->inventory.push_back(42); }},
        {"enemy 0 has kind 17", [](lGameState& s) { s.enemies->enemies[0].kind = 17; }},
        {"enemy 1 has kind -1", [](lGameState& s) { s.enemies->enemies[1].kind = -1; }},
        {"enemy 0 has master 6", [](lGameState& s) { s.enemies->enemies[0].master = 6; }},
        {"enemy 2 is at (0, 0)", [](lGameState& s) { s.enemies->enemies[2].x = 0, s.enemies->enemies[2].y = 0; }},
        {"41 enemy entries", [](lGameState& s) { s.enemies->enemies.emplace_back(); }},
        {"19 den entries", [](lGameState& s) { s.enemies->dens.pop_back(); }},
        {"den 3 has x 13", [](lGameState& s) { s.enemies->dens[3].x = 13; }},
        {"garden 1 has seed 100", [](lGameState& s) { s.gardens->gardens[1].seed = 100; }},
        {"2 garden entries", [](lGameState& s) { s.gardens->gardens.pop_back(); }},
        {"the warrior carries 7 bag entries, more than 6", [](lGameState& s) { s.trolls->warrior->inventory.push_back(42); }},
        {"the finder carries 13 bag entries, more than 12", [](lGameState& s) { s.trolls->finder->inventory.push_back(42); }},
        {"the scout has inventory 81", [](lGameState& s) { s.trolls->scout->inventory[1] = 81; }},
        {"the princess has trollType 3, not 5", [](lGameState& s) { s.trolls->princess->trollType = 3; }},
        {"the finder has x 13", [](lGameState& s) { s.trolls->finder->x = 13; }},
        {"the warrior has a name that is not UTF-8", [](lGameState& s) { s.trolls->warrior->trollName = "\xD0"; }},
        {"the scout has a control character in its name", [](lGameState& s) { s.trolls->scout->trollName = "a\rb"; }},
        {"8 building entries", [](lGameState& s) { s.buildings.pop_back(); }},
        {"building 4 has 2 UpgradeState entries", [](lGameState& s) { s.buildings[4].UpgradeState.pop_back(); }},
        {"the weather has weather 3", [](lGameState& s) { s.weather->weather = 3; }},
        {"the weather has wish 79", [](lGameState& s) { s.weather->wish = 79; }},
        {"the quest has sectorType 13", [](lGameState& s) { s.quests->sectorType = 13; }},
        {"the quest has sectorType 4, not a quest surface", [](lGameState& s) { s.quests->sectorType = 4; }},
        {"the quest has mapEvent 28", [](lGameState& s) { s.quests->mapEvents[3] = 28; }},
        {"3 mapEvents entries, not 4", [](lGameState& s) { s.quests->mapEvents.pop_back(); }},
    };
    for (const Case& c : cases) {
        // Each case needs a new tree: one case resets trolls and later ones write through it, and
        // an earlier break could otherwise cause the error expected of a later case.
        lGameState state = MakeFullGameState();
        c.breakIt(state);
        try {
            ValidateLoadedGameState(state);
            // Reached when validation returns without throwing. ADD_FAILURE does not end the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const SaveDamaged& e) {
            // Only the fragment has to occur, so the wording around it may change. An exception of
            // an unrelated type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what() << " / " << c.reason;
        }
    }
}

TEST(SaveValidation, ShortBagsAndInactiveLeftoversAreAccepted) {
    lGameState state = MakeFullGameState();
    // Bags have only an upper limit, unlike the lists above that need an exact count, so 2 entries
    // pass and so does an empty bag.
    state.trolls->scout->inventory.resize(2);
    state.trolls->finder->inventory.clear();
    // An inactive slot may keep any cell and a shelf entry any number.
    state.enemies->enemies[1].x = 40;
    state.enemies->dens[19].y = -3;
    state.donate->donatedFinds[15].donateVar = 99;
    EXPECT_NO_THROW(ValidateLoadedGameState(state));
}

TEST(SaveValidation, RecordsThatMayBeAbsentAndDifficultyNumbersAreNoDamage) {
    struct Case {
        const char* what;
        void (*change)(lGameState&);
    };
    // The trolls record itself must exist, as the test of broken rules demands, yet each of its
    // four members may be null. Naming Case in each element lets the compiler deduce the type of
    // the braced list.
    for (const Case& c : {
             Case{"no Weather", [](lGameState& s) { s.weather.reset(); }},
             Case{"no donate", [](lGameState& s) { s.donate.reset(); }},
             Case{"no difSettings", [](lGameState& s) { s.difSettings.reset(); }},
             Case{"no Quests", [](lGameState& s) { s.quests.reset(); }},
             Case{"difLevel 7", [](lGameState& s) { s.difSettings->difLevel = 7; }},
             Case{"difLevel -1", [](lGameState& s) { s.difSettings->difLevel = -1; }},
             Case{"no finder", [](lGameState& s) { s.trolls->finder.reset(); }},
             Case{"no warrior", [](lGameState& s) { s.trolls->warrior.reset(); }},
             Case{"no scout", [](lGameState& s) { s.trolls->scout.reset(); }},
             Case{"no princess", [](lGameState& s) { s.trolls->princess.reset(); }},
         }) {
        // An early case resets difSettings and the difLevel cases write through it, so one shared
        // tree would dereference null.
        lGameState state = MakeFullGameState();
        c.change(state);
        EXPECT_NO_THROW(ValidateLoadedGameState(state)) << c.what;
    }
}

}  // namespace

namespace {

// A saved walker that cannot stand where it says, or names a kind without a row, damages the file.
TEST(SaveValidation, SavedEnemiesAndDensMustBeRestorable) {
    struct Case {
        const char* name;
        std::function<void(lEnemies&)> damage;
        const char* message;
    };
    // A kind can be a known number and still have no row to restore from, as with None (5) for an
    // enemy and Trader (7) for a den. (6, 6) is a map cell, so the village needs a separate rule.
    // When two enemies share a sector the later slot is named, 4 and not 2; when a den shares one
    // with an enemy, the den is named.
    const Case cases[] = {
        {"an enemy of kind None", [](lEnemies& r) { r.enemies[4].kind = static_cast<int>(EnemyKinds::None); },
         "enemy 4 has kind 5, which has no enemy row"},
        {"a den of a kind without a den row", [](lEnemies& r) { r.dens[2].kind = static_cast<int>(EnemyKinds::Trader); },
         "den 2 has kind 7, which has no den row"},
        {"an enemy off the map", [](lEnemies& r) { r.enemies[0].x = 0, r.enemies[0].y = 0; }, "enemy 0 is at (0, 0)"},
        {"an enemy on the village", [](lEnemies& r) { r.enemies[2].x = 6, r.enemies[2].y = 6; },
         "enemy 2 stands on the village"},
        {"a den on the village", [](lEnemies& r) { r.dens[1].x = 6, r.dens[1].y = 6; }, "den 1 stands on the village"},
        {"two enemies on one sector",
         [](lEnemies& r) { r.enemies[4].x = r.enemies[2].x, r.enemies[4].y = r.enemies[2].y; }, "enemy 4 stands at"},
        {"a den under an enemy", [](lEnemies& r) { r.dens[0].x = r.enemies[0].x, r.dens[0].y = r.enemies[0].y; },
         "den 0 stands at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lGameState state = MakeFullGameState();
        c.damage(*state.enemies);
        try {
            ValidateLoadedGameState(state);
            ADD_FAILURE() << "accepted";
        } catch (const SaveDamaged& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // An inactive slot may hold anything.
    lGameState state = MakeFullGameState();
    // These kinds are refused in active slots above but pass as leftovers. A number outside the
    // kinds is still reported: EachBrokenRuleIsNamed expects -1 in this same enemy slot to be
    // damage.
    state.enemies->enemies[1].kind = static_cast<int>(EnemyKinds::None);
    state.enemies->dens[19].kind = static_cast<int>(EnemyKinds::Trader);
    EXPECT_NO_THROW(ValidateLoadedGameState(state));
}

}  // namespace
