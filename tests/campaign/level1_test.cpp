// Level 1 played headless from a new game: the Scout's trip, its Acorn, and the stall rule.
#include <algorithm>

#include "campaign/LevelPlay.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "frame/flow/GameStateGathering.h"
#include "map/WorldManager.h"

using test::LevelPlay;

namespace {

// Plays level index 0 through the running game and checks how it opens, what ends it and what its
// counter keeps over a reload. The fixture adds shorthands to LevelPlay for the current target,
// the sectors around the central one and the acorns among given sectors. A test has to start the
// game before using them, since they read the current level and the map. Some tests press actions
// as a player would, while others set a troll's power or a sector by hand and then send a report
// or run a set-up step.
class Level1 : public LevelPlay {
protected:
    // The cast is to a reference, so once the current level has a target of another type this
    // throws std::bad_cast instead of giving null.
    Level1Target& Target() { return dynamic_cast<Level1Target&>(*Levels().curLevel->target); }
    std::vector<Sector*> FirstRing() { return Map().GetNeighbours(*Map().GetCentralSector()); }
    int Acorns(const std::vector<Sector*>& sectors) {
        return static_cast<int>(std::count_if(sectors.begin(), sectors.end(),
                                              [](Sector* s) { return s->resource.findKind == FindKinds::Acorn; }));
    }
};

TEST_F(Level1, ANewGameStartsWithTheScoutsMarkAndThreeHouses) {
    Launch();
    StartToNewGame();
    // Level numbers count from 0 here: 0 is level 1, and the 1 expected by later tests is level 2.
    ASSERT_EQ(LevelNum(), 0);
    EXPECT_TRUE(Of(TrollTypes::SCOUT).isAttention);
    Village& v = WorldManager::Instance->village;
    for (BuildingTypes on : {BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::SCOUTS, BuildingTypes::TREE})
        EXPECT_TRUE(v.GetBuilding(on).isOn) << static_cast<int>(on);
    for (BuildingTypes off : {BuildingTypes::FARM, BuildingTypes::MARKET, BuildingTypes::WALL, BuildingTypes::WORKSHOP,
                              BuildingTypes::PRINCESS})
        EXPECT_FALSE(v.GetBuilding(off).isOn) << static_cast<int>(off);

    // One match on the ring is enough, so the flag is or-ed over the sectors and other acorns
    // there do no harm.
    bool acornOnForest = false;
    for (Sector* s : FirstRing())
        acornOnForest |= s->resource.findKind == FindKinds::Acorn && s->surface.surfaceType == SurfaceTypes::Forest;
    EXPECT_TRUE(acornOnForest);
    // Finds grow only in forests on this level.
    for (Sector* s : Map().GetAllSectors())
        if (s->resource.findKind != FindKinds::None) {
            EXPECT_EQ(s->resource.findKind, FindKinds::Acorn);
        }
    EXPECT_FALSE(Levels().IsAvClock());
}

TEST_F(Level1, TheScoutsTripEndsTheLevelAndTheNextOneWaitsForItsButton) {
    StartPastFirstDialog();
    ITroll& scout = Of(TrollTypes::SCOUT);
    // The cap of 40 moves ends the loop even if the level never does, so a broken rule fails the
    // assert below instead of hanging the run.
    int moves = 0;
    while (LevelNum() == 0 && moves < 40 && MoveOrScoutOnce(scout)) ++moves;
    ASSERT_EQ(LevelNum(), 1) << "after " << moves << " moves, " << scout.parameters.power << " steps left";
    EXPECT_EQ(scout.parameters.power, 0);
    EXPECT_NE(GameManager::Instance->gameState, GameStates::SceneDialog) << "level 2's dialog waits for the HUD button";
    EXPECT_TRUE(Levels().IsNewTask()) << "the dialog button's badge";
    for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT}) EXPECT_FALSE(Of(k).isAttention);

    // The test makes no Save call before this, so the file has to come from the level change
    // itself. It is read into a local copy that outlives the relaunch.
    const lGameState written = test::ReadSaveTree(Main());
    EXPECT_EQ(written.level->numLevel, 1);
    lGameState live;
    GatherGameState(live);
    Launch();
    StartToMainMenu();
    ASSERT_EQ(LevelNum(), 1);
    lGameState reloaded;
    GatherGameState(reloaded);
    EXPECT_EQ(*reloaded.level, *written.level);
    EXPECT_TRUE(reloaded == test::ReadSaveTree(Main())) << "a reload is equal to the file";
}

TEST_F(Level1, AMapWithoutAForestNextToTheVillageGetsOne) {
    StartPastFirstDialog();
    // Clears forests and acorns from the whole ring, so the one of each counted below can only
    // come from the set-up step.
    for (Sector* s : FirstRing()) {
        s->surface.surfaceType = SurfaceTypes::Field;
        s->resource.findKind = FindKinds::None;
    }
    // A separate set-up object does the work; its effect is read back from the running game's map.
    Level1Setup setup;
    setup.SetupEnemies();
    int forests = 0;
    // The comparison adds 1 or 0, so the sum is the number of forests.
    for (Sector* s : FirstRing()) forests += s->surface.surfaceType == SurfaceTypes::Forest;
    EXPECT_EQ(forests, 1);
    EXPECT_EQ(Acorns(FirstRing()), 1);
    for (Sector* s : FirstRing())
        if (s->resource.findKind == FindKinds::Acorn) {
            EXPECT_EQ(s->surface.surfaceType, SurfaceTypes::Forest);
        }
}

// One row for Level1Ends: the report sent once the Scout has no power, whether the Finder and the
// Warrior still have some, and whether the level should then end.
struct EndCase {
    const char* name;
    LevelTargetActions report;
    bool othersCanMove;
    bool finished;
};

class Level1Ends : public Level1, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Level1Ends, WhenTheScoutIsSpent) {
    const EndCase c = GetParam();
    StartPastFirstDialog();
    // Power is set directly, so no move is reported and the counter is untouched before the report
    // under test.
    Of(TrollTypes::SCOUT).parameters.power = 0;
    for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR}) Of(k).parameters.power = c.othersCanMove ? 3 : 0;
    const int before = Target().researchedSectors;
    Levels().ProcessAction(c.report);
    EXPECT_EQ(LevelNum() == 1, c.finished) << c.name;
    // After a finish Target() would cast the next level's target, so the counter is read only
    // while level 1 is still current.
    if (!c.finished) {
        EXPECT_EQ(Target().researchedSectors, before) << "only moves and scouting count";
    }
}

// The two take rows differ only in the others' power: with 3 steps each the level goes on, with 0
// it ends.
INSTANTIATE_TEST_SUITE_P(Reports, Level1Ends,
                         ::testing::Values(EndCase{"another Vorlin's move", LevelTargetActions::GoToSector, true, true},
                                           EndCase{"scouting", LevelTargetActions::ResearchSector, true, true},
                                           EndCase{"a take while others can move", LevelTargetActions::TakeRes, true,
                                                   false},
                                           EndCase{"a take when nobody can move", LevelTargetActions::TakeRes, false,
                                                   true}));

TEST_F(Level1, ATakeThatSpendsTheLastStepWithNobodyLeftToMoveEndsTheLevel) {
    StartPastFirstDialog();
    ITroll& scout = Of(TrollTypes::SCOUT);
    Sector* acorn = nullptr;
    for (Sector* s : FirstRing())
        if (s->resource.findKind == FindKinds::Acorn) acorn = s;
    ASSERT_NE(acorn, nullptr);
    for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR}) Of(k).parameters.power = 0;
    // Onto the acorn's sector, then keep exactly one step for the take.
    scout.parameters.power = 99;
    PressIfAllowed<ActionResearch>(*acorn, scout);
    ASSERT_TRUE(PressIfAllowed<ActionGo>(*acorn, scout));
    ASSERT_EQ(LevelNum(), 0);
    // The price of the sector is also the price of the take, so this much power allows it and
    // leaves exactly 0.
    scout.parameters.power = acorn->walkPlace->walkPrice;
    ASSERT_TRUE(PressIfAllowed<ActionTake>(*acorn, scout)) << "the take is allowed";
    EXPECT_EQ(scout.parameters.power, 0);
    EXPECT_EQ(LevelNum(), 1) << "nobody could move again: the level must not stall";
}

TEST_F(Level1, TheCounterContinuesAfterAReload) {
    StartPastFirstDialog();
    ITroll& scout = Of(TrollTypes::SCOUT);
    // With 99 steps two moves cannot spend the Scout, which would end the level before the counter
    // is read.
    scout.parameters.power = 99;
    ASSERT_TRUE(MoveOrScoutOnce(scout));
    ASSERT_TRUE(MoveOrScoutOnce(scout));
    ASSERT_EQ(LevelNum(), 0);
    EXPECT_EQ(Target().researchedSectors, 2);
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    ASSERT_EQ(LevelNum(), 0);
    // Target() looks the level up again after the relaunch; a reference kept from the first run
    // would be stale.
    EXPECT_EQ(Target().researchedSectors, 2);
}

}  // namespace
