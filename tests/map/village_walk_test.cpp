// A Vorlin walks home into the village: when its walk ends its selection frame and its buttons are
// back round the village, and it stands in the village's middle, whichever neighbour it came from.
// The picture of it is checked as a player looks at it and written when VORLINS_SHOTS_DIR names a
// folder.
#include <string>

#include "campaign/MapShotGame.h"
#include "map/MapScreenGame.h"
#include "map/screens/SectorViewWalkPlace.h"
#include "units/screens/TrollWalkerView.h"

namespace maptest {
namespace {

// Presses the selected Vorlin's walk button on the village and lets the walk end.
void WalkHome(MapScreenGame& g, eng::Engine& e, ITroll& t) {
    Sector& village = *g.Map().GetCentralSector();
    ActionView* go = g.Button(village, ActionTypes::Go);
    ASSERT_NE(go, nullptr) << "no walk button on the village";
    ActionButtonCalls::Press(*go->action, &t);
    e.RunFor(2.5);
}

void ExpectSelectedAtHome(MapScreenGame& g, ITroll& t) {
    Sector& village = *g.Map().GetCentralSector();
    EXPECT_TRUE(t.walker->IsAtVillage());
    EXPECT_EQ(g.MarkOn(village), 0) << "the selection frame is gone from the village";
    EXPECT_GT(g.SectorsWithButtons(), 0) << "no buttons after the walk";
    auto* place = dynamic_cast<SectorViewVillageWalkPlace*>(g.ViewOf(village).walkPlace);
    ASSERT_NE(place, nullptr);
    TrollWalkerView* figure = TrollWalkerView::Of(t);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->gameObject()->parent(), place->placeForWarrior) << "not in the village's middle";
    EXPECT_LT(figure->gameObject()->localPosition().Length(), 0.02f) << "the figure stopped on its way";
}

class VillageWalk : public MapScreenGame {};

TEST_F(VillageWalk, TheButtonsComeBackWhenTheWalkHomeEndsFromEveryNeighbour) {
    Sector& village = *Map().GetCentralSector();
    for (int d = 0; d < 6; ++d) {
        SCOPED_TRACE("from direction " + std::to_string(d));
        Sector& from = *Map().GetNeighbour(village, d);
        ITroll& finder = Place(TrollTypes::FINDER, from, 3);
        finder.walker->MoveToStartPosition();
        Show(finder);
        engine->RunFor(1);
        WalkHome(*this, *engine, finder);
        ExpectSelectedAtHome(*this, finder);
    }
}

class VillageWalkShots : public ::testing::TestWithParam<test::MapShot> {};

TEST_P(VillageWalkShots, TheWalkHomeEndsWithTheFrameAndTheButtons) {
    const test::MapShot shot = GetParam();
    test::ShotGame<MapScreenGame> g;
    g.Start(shot, 1.5);
    eng::Engine& e = g.E();
    SectorsStructure& map = g.Map();
    Sector& village = *map.GetCentralSector();
    Sector& from = *map.GetNeighbour(village, 0);
    // Fog all round but for the sector the Finder comes from.
    for (Sector* s : map.GetAllSectors())
        if (s != &village && s != &from) s->walkPlace->Fog();
    for (Sector* s : map.GetAllSectors()) s->UpdateView();
    ITroll& finder = g.Place(TrollTypes::FINDER, from, 3);
    finder.walker->MoveToStartPosition();
    g.Show(finder);
    e.RunFor(1.5);
    WalkHome(g, e, finder);
    ExpectSelectedAtHome(g, finder);
    test::SaveShot(e, shot, "village_walk", "home");
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, VillageWalkShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace maptest
