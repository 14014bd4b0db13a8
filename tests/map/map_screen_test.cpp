// The map screen's views: their build and tear-down, the buttons and marks around a Vorlin.
#include <set>

#include "map/screens/MapTemplates.h"
#include "map/SectorAssets.h"
#include "map/screens/SectorViewFog.h"
#include "frame/base/PrefabLoader.h"
#include "frame/flow/SetupManager.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/SwipeController.h"
#include "map/MapScreenGame.h"
#include "map/screens/SectorViewWalkPlace.h"
#include "village/screens/VillageScreen.h"
#include <filesystem>

namespace maptest {
namespace {

// The map is a hexagon of six rings around the village: 1 + 6 + 12 + 18 + 24 + 30 + 36 = 127
// sectors. The link is checked from both ends, view to sector and back, and the set of sectors
// shows that no two views share one.
TEST_F(MapScreenGame, ANewGameGivesEverySectorOneViewBoundBothWays) {
    ASSERT_EQ(Views().sectorsList.size(), 127u);
    std::set<const Sector*> seen;
    for (auto& h : Views().sectorsList) {
        SectorView* v = h.get();
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->isDestr);
        ASSERT_NE(v->sector.get(), nullptr);
        // The sector knows its view through the ISectorView interface, so the view is cast to that
        // base before the two pointers are compared.
        EXPECT_EQ(v->sector->view.get(), static_cast<ISectorView*>(v));
        seen.insert(v->sector.get());
    }
    EXPECT_EQ(seen.size(), 127u);
    EXPECT_EQ(Views().sectorsList.front()->sector.get(), Map().GetCentralSector()) << "the village comes first";
}

// Destroyed objects stay alive until the frame ends, so a new game in the same frame has old and
// new views side by side. The view list must already hold the new ones alone, or code that walks
// it would reach views about to vanish.
TEST_F(MapScreenGame, ANewGameInTheSameFrameListsNoViewOfTheOldMap) {
    // A copy of the handles, because the list itself is filled again by the new game.
    std::vector<eng::Handle<SectorView>> old = Views().sectorsList;
    // What a load or a new game runs, within one frame: the screens' set-up, then the new map.
    ScreenManager::Instance->Initialize();
    SetupManager::Instance->StartNewGame();
    for (auto& h : old) ASSERT_TRUE(h) << "the old objects still exist until the frame ends";
    ASSERT_EQ(Views().sectorsList.size(), 127u);
    for (auto& h : Views().sectorsList) {
        EXPECT_FALSE(h->isDestr);
        EXPECT_EQ(std::count(old.begin(), old.end(), h), 0);
    }
    // Ends the frame. The old views are gone after it, and their handles turn false instead of
    // dangling.
    Step();
    for (auto& h : old) EXPECT_FALSE(h);
}

// The offsets follow from half the tile's width, r = 0.865, and half its height, R = 1. Direction
// 0 is up and right at (0.865, 1.5) and direction 1 is right at (1.73, 0); the numbers go on
// clockwise to 5. Directions outside 0 to 5, here 6 and -1, put the child right on its parent.
TEST_F(MapScreenGame, NeighboursLieAtTheSixOffsetsOfTheGroundPicture) {
    SectorViewBuilder& b = *Views().builder->sectorBuilder;
    // Half the tile: 1.73 units across, 2 high.
    EXPECT_NEAR(b.r, 0.865f, 1e-4);
    EXPECT_NEAR(b.R, 1.0f, 1e-4);
    const float r = b.r, R = b.R;
    const struct {
        int direction;
        eng::Vec3 at;
    } cases[] = {{0, {r, 1.5f * R, -1}},  {1, {2 * r, 0, -1}},  {2, {r, -1.5f * R, -1}}, {3, {-r, -1.5f * R, -1}},
                 {4, {-2 * r, 0, -1}},    {5, {-r, 1.5f * R, -1}}, {6, {0, 0, -1}},         {-1, {0, 0, -1}}};
    SectorView* parent = b.CreateSectorView();
    ASSERT_NE(parent, nullptr);
    for (const auto& c : cases) {
        SectorView* child = b.CreateSectorView(*parent, c.direction);
        eng::Vec3 p = child->GetLocalPosition();
        EXPECT_NEAR(p.x, c.at.x, 1e-4) << c.direction;
        EXPECT_NEAR(p.y, c.at.y, 1e-4) << c.direction;
        EXPECT_EQ(p.z, -1) << c.direction;
        // Each child goes before the next is made, and the parent last, so the views built for
        // this test do not stay among those of the real map.
        eng::Destroy(child->gameObject());
    }
    eng::Destroy(parent->gameObject());
    // And the built map follows them: the village's east neighbour two half-widths away.
    Sector& village = *Map().GetCentralSector();
    Sector& east = *Map().GetNeighbour(village, 1);
    // The difference of the two positions is taken, so the result does not depend on where the
    // village itself lies: 2 * 0.865 = 1.73.
    EXPECT_NEAR(ViewOf(east).GetLocalPosition().x - ViewOf(village).GetLocalPosition().x, 2 * r, 1e-4);
}

// Two fallbacks are at work. A number outside the set picks the set's first picture: SnowFire 2
// gives SnowFire0, while SnowFire 1 is found as asked. A surface without a set of its own, None or
// the made-up value 40, uses the Forest set and keeps the number, so 40 with 1 gives Forest1.
TEST(SectorAssetsTest, PicturesFallBackToTheSetsFirstOrToForest) {
    const SectorAssets& a = SectorAssets::Shared();
    const struct {
        SurfaceTypes surface;
        int num;
        const char* picture;
    } cases[] = {
        {SurfaceTypes::None, 0, "Map/Forest0"},        {SurfaceTypes::Forest, 2, "Map/Forest2"},
        {SurfaceTypes::SnowFire, 2, "Map/SnowFire0"},  {SurfaceTypes::SnowFire, 1, "Map/SnowFire1"},
        {SurfaceTypes::Desert, -1, "Map/Desert0"},     {SurfaceTypes::River, 3, "Map/River0"},
        {SurfaceTypes::Village, 1, "Map/Village0"},    {SurfaceTypes::QuestCave, 0, "Map/QuestCave0"},
        {static_cast<SurfaceTypes>(40), 1, "Map/Forest1"},
    };
    for (const auto& c : cases) EXPECT_EQ(a.GetImage(c.surface, c.num), c.picture) << static_cast<int>(c.surface) << "/" << c.num;
    // Every picture a set names is drawn.
    for (SurfaceTypes s : {SurfaceTypes::Desert, SurfaceTypes::Forest, SurfaceTypes::Mountains, SurfaceTypes::River,
                           SurfaceTypes::Field, SurfaceTypes::Village, SurfaceTypes::Snow, SurfaceTypes::SnowFire,
                           SurfaceTypes::SnowAfterCataclysm, SurfaceTypes::QuestAcademy, SurfaceTypes::QuestCave,
                           SurfaceTypes::QuestHole})
        for (const std::string& p : a.GetImages(s))
            EXPECT_TRUE(std::filesystem::exists(std::string(VORLINS_ASSETS_DIR) + "/" + p + ".svg")) << p;
    // An empty set: the engine's placeholder, and a random pick reads nothing.
    SectorAssets empty;
    // A fixed seed keeps the picks below the same from run to run.
    eng::Random random(3);
    EXPECT_EQ(empty.GetImage(SurfaceTypes::Forest, 0), "");
    EXPECT_EQ(empty.GetRandomImage(SurfaceTypes::Forest, random), "");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.GetRandomImage(SurfaceTypes::Village, random), "Map/Village0");
}

// Each case puts one Vorlin on a sector, shows its actions and counts what appears. The cases
// share one map, so the loop has to undo what the previous case left behind.
TEST_F(MapScreenGame, ShowActionsPutsButtonsAndMarksAroundTheVorlin) {
    struct Case {
        const char* name;
        TrollTypes kind;
        int x, y;
        std::vector<FindKinds> finds;
        bool dead = false;
        bool changing = false;
        int panels;     // sectors with buttons
        bool ownMark;   // the Troll mark on its own sector
        int bowOnly;    // second-ring sectors that show the bow alone
    };
    // The panel counts come from the grid. A sector inside the map has six neighbours and a corner
    // of the outer ring three. The Scout who carries PaidKradichGun with a bow also reaches the
    // second ring, where an ant stands on each of the twelve sectors: 6 + 12 = 18. A bow alone, or
    // the Warrior's Crossbow, adds none there. The dead get neither panels nor a mark, and a
    // changing surface takes away the own mark but leaves the six neighbours.
    const Case cases[] = {
        // The cleared stage leaves nothing to do on the own sector: its buttons are all hidden.
        {"centre", TrollTypes::FINDER, 6, 3, {}, false, false, 6, true, 0},
        {"ring-6 corner", TrollTypes::FINDER, 3, 0, {}, false, false, 3, true, 0},
        {"dead", TrollTypes::FINDER, 6, 3, {}, true, false, 0, false, 0},
        {"changing surface", TrollTypes::FINDER, 6, 3, {}, false, true, 6, false, 0},
        {"Scout with PaidKradichGun", TrollTypes::SCOUT, 6, 3, {FindKinds::PaidKradichGun, FindKinds::Bow}, false, false, 6 + 12, true, 12},
        {"Scout with a plain bow", TrollTypes::SCOUT, 6, 3, {FindKinds::Bow}, false, false, 6, true, 0},
        {"Warrior with Crossbow", TrollTypes::WARRIOR, 6, 3, {FindKinds::Crossbow}, false, false, 6, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStage();
        Screen()->CloseActions();
        // Closed panels take a while to go back to the pool; without this run the previous case's
        // buttons could be counted in this one.
        engine->RunFor(1.5);
        Sector& own = At(c.x, c.y);
        const std::vector<Sector*> near = Map().GetNeighbours(own);
        // The sector itself counts as near, because the neighbour list leaves it out.
        auto isNear = [&](Sector* s) { return s == &own || std::find(near.begin(), near.end(), s) != near.end(); };
        // Something to attack on the second ring, so a bow has its targets there.
        for (Sector* s : Map().GetNeighbours(own, 2))
            if (!isNear(s)) Foe(*s, EnemyKinds::Ant);
        ITroll& t = Place(c.kind, own, 10, c.finds);
        // Both flags are set before Show, since the buttons and marks are chosen from the state at
        // that moment.
        t.parameters.isDead = c.dead;
        own.changeSurfaceProcessor.isChanging = c.changing;
        Show(t);
        EXPECT_EQ(SectorsWithButtons(), c.panels);
        // MarkOn gives the number of the mark shown: 0 for the Vorlin's own sector, 1 for a walk,
        // 2 for a target and -1 for no mark.
        EXPECT_EQ(MarkOn(own), c.ownMark ? 0 : -1);
        int bowOnly = 0;
        for (Sector* s : Map().GetAllSectors()) {
            auto b = ButtonsOn(*s);
            if (b.size() == 1 && b[0] == ActionTypes::Bow && !isNear(s)) ++bowOnly;
        }
        EXPECT_EQ(bowOnly, c.bowOnly);
        // The flag belongs to the sector, not the Vorlin, and six of the seven cases use sector
        // (6, 3), so it is cleared by hand before the next one.
        own.changeSurfaceProcessor.isChanging = false;
        MapManager::Instance->walkersManager->StartNewGame();
    }
}

// Showing again must reuse what is already lent. Panels and marks are compared by address, sector
// by sector, so a swap for an equal one from the pool would fail too.
TEST_F(MapScreenGame, ShowingTheSameVorlinTwiceKeepsItsPanelsAndMarks) {
    ITroll& t = Place(TrollTypes::WARRIOR, Home(), 10, {FindKinds::Cudgel});
    Foe(Near(0), EnemyKinds::Ant);
    Show(t);
    // The panels of the village, where the Finder stood at the start, go back to the pool.
    engine->RunFor(1);
    std::vector<SectorActionsPrefab*> panels;
    std::vector<SelectionView*> marks;
    for (Sector* s : Map().GetAllSectors()) {
        panels.push_back(PanelOf(*s));
        marks.push_back(ViewOf(*s).selection->view.get());
    }
    // The pools' lent counts catch what the addresses cannot: an extra view taken from the pool
    // that no sector points to.
    const size_t lentPanels = PrefabManager::Instance->actions->busyViews.size();
    const size_t lentMarks = PrefabManager::Instance->seletions->busyViews.size();
    Show(t);
    engine->RunFor(2);
    // The index pairs this walk with the first one, which works because GetAllSectors gives the
    // same order both times.
    size_t i = 0;
    for (Sector* s : Map().GetAllSectors()) {
        EXPECT_EQ(PanelOf(*s), panels[i]) << s->position.x << "," << s->position.y;
        EXPECT_EQ(ViewOf(*s).selection->view.get(), marks[i]);
        ++i;
    }
    EXPECT_EQ(PrefabManager::Instance->actions->busyViews.size(), lentPanels);
    EXPECT_EQ(PrefabManager::Instance->seletions->busyViews.size(), lentMarks);
    EXPECT_EQ(MarkOn(Home()), 0);
    EXPECT_EQ(MarkOn(Near(0)), 2) << "the ant is a target";
    EXPECT_EQ(MarkOn(Near(1)), 1) << "an empty neighbour is a walk";
}

// The central spot is placeForWarrior. A selected Vorlin borrows it and the others are hidden;
// when the actions close, the Scout returns to its own place and the Warrior has the spot again.
TEST_F(MapScreenGame, SelectingInTheVillageBringsTheVorlinAloneToTheCentre) {
    Sector& village = *Map().GetCentralSector();
    for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS}) Place(k, village, 10);
    Of(TrollTypes::PRINCESS).parameters.isDead = true;
    ITroll& scout = Of(TrollTypes::SCOUT);
    Show(scout);
    auto* place = dynamic_cast<SectorViewVillageWalkPlace*>(ViewOf(village).walkPlace);
    ASSERT_NE(place, nullptr);
    // The walker holds its figure through an interface that does not lead to the game object,
    // hence the cast to a component.
    auto figure = [](ITroll& t) { return dynamic_cast<eng::Component*>(t.walker->figure.get())->gameObject(); };
    EXPECT_EQ(figure(scout)->parent(), place->placeForWarrior);
    EXPECT_TRUE(figure(scout)->activeSelf());
    EXPECT_FALSE(figure(Of(TrollTypes::FINDER))->activeSelf());
    Screen()->CloseActions();
    Step();
    EXPECT_EQ(figure(scout)->parent(), place->placeForScout);
    EXPECT_TRUE(figure(Of(TrollTypes::FINDER))->activeSelf());
    EXPECT_EQ(figure(Of(TrollTypes::WARRIOR))->parent(), place->placeForWarrior);
    EXPECT_FALSE(figure(Of(TrollTypes::PRINCESS))->activeSelf()) << "the dead stay hidden";
}

TEST_F(MapScreenGame, ClosingTheScreenLeavesNoButtonMarkOrBox) {
    Show(Place(TrollTypes::FINDER, Home(), 10));
    // Without buttons at the start, the zero counted after the screen closes would prove nothing.
    ASSERT_GT(SectorsWithButtons(), 0);
    // The box is opened on purpose, so that leaving the screen has something to close.
    ScreenManager::Instance->interfaceBlock->OpenModalDialog("h", "d", nullptr, true);
    ScreenManager::Instance->OpenScreen(ScreenManager::Instance->villageScreen);
    EXPECT_EQ(SectorsWithButtons(), 0);
    for (Sector* s : Map().GetAllSectors()) EXPECT_EQ(MarkOn(*s), -1);
    EXPECT_FALSE(Box().IsActiveDialog());
    EXPECT_FALSE(Screen()->world->activeSelf());
    // Counted before the map is opened again, so the check is for exactly one more sound, whatever
    // was played earlier.
    const int opened = PlaysOf("OpenMap");
    ScreenManager::Instance->OpenScreen(Screen());
    EXPECT_EQ(PlaysOf("OpenMap"), opened + 1);
    EXPECT_TRUE(Screen()->world->activeSelf());
}

TEST_F(MapScreenGame, ShowActionsIfSelectedWaitsForTheSelectionAndThePlayersTurn) {
    ITroll& t = Place(TrollTypes::FINDER, Home(), 10);
    Screen()->CloseActions();
    engine->RunFor(1);
    // Selecting the Warrior's card shows the Warrior's buttons; they are closed again here.
    Screen()->SelectTroll(Of(TrollTypes::WARRIOR));
    Screen()->CloseActions();
    // The Warrior is still the selected one, so the call for the Finder must do nothing.
    Screen()->ShowActionsIfSelected(t);
    EXPECT_EQ(SectorsWithButtons(), 0);
    Screen()->SelectTroll(t);
    Screen()->ShowActionsIfSelected(t);
    // Six panels, one for each neighbour of the village; the Finder's own sector has none.
    EXPECT_EQ(SectorsWithButtons(), 6);
    // Gives the camera time to finish its glide before its position is read.
    engine->RunFor(3);
    // The Vorlin is in the middle of what the HUD leaves clear.
    eng::Vec3 cam = Screen()->camera->gameObject()->position() + Screen()->swipeController->cameraBordersController->ClearCentreOffset();
    eng::Vec3 at = ViewOf(Home()).gameObject()->position();
    EXPECT_NEAR(cam.x, at.x, 0.02) << "the camera glided to the Vorlin";
    EXPECT_NEAR(cam.y, at.y, 0.02);
}

}  // namespace
}  // namespace maptest
