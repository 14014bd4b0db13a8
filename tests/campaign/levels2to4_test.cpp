// Levels 2 to 4 headless: what ends each, the finds they hand out and level 4's two logs.
#include <algorithm>

#include "campaign/LevelPlay.h"
#include "campaign/LevelSetups.h"
#include "map/WorldManager.h"

using test::LevelPlay;

namespace {

// Runs levels 2 to 4 without a screen and checks when the level number moves on. Each test passes
// the first dialog, calls SetupLevel with a zero-based index (1 is level 2), then acts or reports
// and reads the outcome. TwoRings gives the log test the ring query whose order decides where wood
// is laid.
class Levels2to4 : public LevelPlay {
protected:
    std::vector<Sector*> TwoRings() { return Map().GetNeighbours(*Map().GetCentralSector(), 2); }
};

TEST_F(Levels2to4, TheAcornTakenOnLevel2BringsLevel3AndItsClock) {
    StartPastFirstDialog();
    Levels().SetupLevel(1);
    ITroll& scout = Of(TrollTypes::SCOUT);
    Sector* acorn = nullptr;
    for (Sector* s : Map().GetNeighbours(*Map().GetCentralSector()))
        if (s->resource.findKind == FindKinds::Acorn) acorn = s;
    ASSERT_NE(acorn, nullptr) << "level 1's acorn";
    // Plenty of power, so the actions below are not refused for want of it.
    scout.parameters.power = 99;
    // The research is tried but its answer is not checked; the move and the take after it are the
    // steps the test insists on.
    PressIfAllowed<ActionResearch>(*acorn, scout);
    ASSERT_TRUE(PressIfAllowed<ActionGo>(*acorn, scout));
    ASSERT_EQ(LevelNum(), 1) << "a move does not end level 2";
    ASSERT_TRUE(PressIfAllowed<ActionTake>(*acorn, scout));
    EXPECT_EQ(LevelNum(), 2);
    EXPECT_TRUE(Levels().IsAvClock());
    // No save is asked for here, so the file holding index 2 shows that the level change wrote it.
    EXPECT_EQ(test::ReadSaveTree(Main()).level->numLevel, 2);
}

TEST_F(Levels2to4, Level3EndsOnlyOnceTheWorkshopStands) {
    StartPastFirstDialog();
    Levels().SetupLevel(2);
    Village& v = WorldManager::Instance->village;
    v.GetBuilding(BuildingTypes::BARRACKS).SetLevel(2);
    Levels().ProcessAction(LevelTargetActions::BuildingCompleted);
    EXPECT_EQ(LevelNum(), 2) << "another building does not count";
    v.GetBuilding(BuildingTypes::WORKSHOP).SetLevel(1);
    // The workshop stands now, but the level is judged on a building report, so a take leaves it
    // at index 2.
    Levels().ProcessAction(LevelTargetActions::TakeRes);
    EXPECT_EQ(LevelNum(), 2);
    Levels().ProcessAction(LevelTargetActions::BuildingCompleted);
    EXPECT_EQ(LevelNum(), 3);
    Levels().ProcessAction(LevelTargetActions::TakeRes);
    EXPECT_EQ(LevelNum(), 3) << "level 4 waits for wood";
    Levels().ProcessAction(LevelTargetActions::ChopLogs);
    EXPECT_EQ(LevelNum(), 4);
}

TEST_F(Levels2to4, Level4FindTablesAndMapEvents) {
    StartPastFirstDialog();
    Levels().SetupLevel(3);
    const ILevelSetup& setup = *Levels().curLevel->levelSetup;
    EXPECT_TRUE(setup.IsAvEvent(MapEventTypes::Map));
    // Size 1 together with the line above means Map is the sole event.
    EXPECT_EQ(setup.avMapEvents->size(), 1u);
    EXPECT_EQ(setup.GetResourcesProbs(SurfaceTypes::Mountains).size(), 2u);
    EXPECT_TRUE(setup.GetResourcesProbs(SurfaceTypes::Desert).empty());
    EXPECT_TRUE(setup.GetResourcesProbs(SurfaceTypes::Snow).empty());
}

// How many empty forests stand within two rings, and how many logs the dialog's end lays.
class Level4Logs : public Levels2to4, public ::testing::WithParamInterface<int> {};

TEST_P(Level4Logs, GoToTheNearestEmptyForests) {
    const int forests = GetParam();
    StartPastFirstDialog();
    Levels().SetupLevel(3);
    for (Sector* s : Map().GetAllSectors()) {
        // Natural forests and finds are wiped, so the logs counted later can come only from the
        // forests planted below.
        if (s->surface.surfaceType == SurfaceTypes::Forest) s->surface.surfaceType = SurfaceTypes::Field;
        s->resource.findKind = FindKinds::None;
    }
    const std::vector<Sector*> near = TwoRings();
    // The forests at the far end of the query, so nearer order is what picks them.
    for (int i = 0; i < forests; ++i) near[near.size() - 1 - i]->surface.surfaceType = SurfaceTypes::Forest;
    // A forest holding a find is passed over, and so is one beyond two rings.
    near.front()->surface.surfaceType = SurfaceTypes::Forest;
    near.front()->resource.findKind = FindKinds::Acorn;
    for (Sector* s : Map().GetNeighbours(*Map().GetCentralSector(), 3))
        if (std::find(near.begin(), near.end(), s) == near.end()) {
            s->surface.surfaceType = SurfaceTypes::Forest;
            break;
        }
    Levels().curLevel->levelSetup->SetupEnemiesAfterDialog();
    int logs = 0;
    for (Sector* s : Map().GetAllSectors()) logs += s->resource.findKind == FindKinds::Wood;
    // With 3 forests they stand at size-3, size-2 and size-1 of the query, and the wood is
    // expected on the first two.
    EXPECT_EQ(logs, std::min(forests, 2));
    // The nearer ones first, in the ring query's order.
    for (int i = 0; i < std::min(forests, 2); ++i)
        EXPECT_EQ(near[near.size() - forests + i]->resource.findKind, FindKinds::Wood);
    EXPECT_EQ(near.front()->resource.findKind, FindKinds::Acorn);
}

// None, too few, exactly enough and one too many for the two logs.
INSTANTIATE_TEST_SUITE_P(Counts, Level4Logs, ::testing::Values(0, 1, 2, 3));

}  // namespace
