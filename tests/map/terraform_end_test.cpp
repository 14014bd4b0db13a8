// The end of a surface change on the open map: the flash, the sector fading out and in, the new
// ground and its outcome settled before the enemies' turn goes on, and that turn going on
// whatever becomes of the view that plays it.
#include "enemies/Enemy.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "map/MapScreenGame.h"
#include "map/screens/SectorTerramorphingView.h"
#include "map/screens/SectorViewFog.h"
#include "units/WalkersManager.h"
#include "village/screens/VillageScreen.h"

namespace maptest {
namespace {

// Brings a sector to the brink of its change on the open map, then reads the fade, the running
// ends and whose turn it is from the live scene.
class TerraformEnd : public MapScreenGame {
public:
    // A change on `s` with its last step to go, its countdown on screen.
    void LastStep(Sector& s, SurfaceTypes from, SurfaceTypes to) {
        s.surface.Setup(from);
        s.changeSurfaceProcessor.StartChange(to);
        // The countdown is cut to one step instead of being played through turns. The view is
        // updated after that, and the 1.5 s let it settle before a test starts the end.
        s.changeSurfaceProcessor.stepsTillChange = 1;
        s.UpdateView();
        engine->RunFor(1.5);
    }
    float Opacity(Sector& s) { return ViewOf(s).smoothlyShowControl->transparency; }
    // Counted from the scene's root, so an end is found whichever object it hangs on; zero
    // afterwards means that none was left behind.
    int EndsUnderWay() { return static_cast<int>(engine->scene().root().GetComponentsInChildren<SectorChangeEnd>(true).size()); }
    bool PlayersTurn() { return GameManager::Instance->gameState == GameStates::PlayerTurn; }
};

TEST_F(TerraformEnd, TheFlashAndTheDoubleFadeFrameTheNewGroundSettledBeforeTheTurnGoesOn) {
    const struct {
        const char* name;
        bool witch;
        SurfaceTypes from, to;
        const char* flash;
    } cases[] = {
        {"an empty sector restored from snow", false, SurfaceTypes::Snow, SurfaceTypes::Forest, "BoomSummer"},
        {"Winterella freezing a forest", true, SurfaceTypes::Forest, SurfaceTypes::SnowAfterCataclysm, "Boom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sector& s = Home();
        // Both kinds of torch are lit again for each case, because the witch's ground puts out the
        // plain one but not the crystal one. The find is removed so that one seen later must come
        // from the change.
        s.walkPlace->Torch();
        s.walkPlace->TorchCrystal();
        s.resource.SetFindKind(FindKinds::None);
        Enemy* witch = nullptr;
        if (c.witch) {
            witch = MapManager::Instance->walkersManager->CreateEnemy(&s, EnemyKinds::Winterella);
            ASSERT_NE(witch, nullptr);
            // With her wait at zero, a witch who has to wait afterwards shows that the change
            // itself renewed it.
            witch->properties.delayChangeSector = 0;
        }
        LastStep(s, c.from, c.to);
        ASSERT_TRUE(ViewOf(s).terrmorphView->changingPrefab);
        // The setup may have reported actions or played sounds already, so the list is emptied and
        // the bang is measured against a baseline.
        heard.clear();
        const int bangs = PlaysOf("CraftBoom");

        // What the turn finds when it goes on.
        struct Seen {
            int calls = 0;
            SurfaceTypes ground = SurfaceTypes::None;
            bool torch = false, crystal = false, witchWaits = false;
            std::vector<LevelTargetActions> heard;
        } seen;
        s.changeSurfaceProcessor.stepsTillChange = 0;
        // The callback copies the state at the moment the turn goes on. Reading the sector after
        // the run could not tell whether the outcome was settled before the call or a little
        // later.
        s.changeSurfaceProcessor.FinishChange([&] {
            ++seen.calls;
            seen.ground = s.surface.surfaceType;
            seen.torch = s.walkPlace->isTorch;
            seen.crystal = s.walkPlace->isTorchCrystal;
            seen.witchWaits = witch && !witch->properties.CanChangeSector();
            seen.heard = heard;
        });
        Step();
        eng::GameObject* flash = engine->scene().Find(c.flash);
        ASSERT_NE(flash, nullptr) << "the flash is " << c.flash;
        EXPECT_EQ(flash->parent(), &engine->scene().root()) << "the flash leaves the view that explodes";
        EXPECT_EQ(PlaysOf("CraftBoom"), bangs + 1);

        // Half a second lies in the middle of the fade-out, hence the wide band from 0.2 to 0.8
        // for the opacity. The old ground must still be there, since the swap waits until the
        // sector is hidden.
        engine->RunFor(0.5);
        EXPECT_EQ(seen.calls, 0) << "the turn waits while the sector fades out";
        EXPECT_EQ(s.surface.surfaceType, c.from);
        EXPECT_GT(Opacity(s), 0.2f);
        EXPECT_LT(Opacity(s), 0.8f);

        // That makes about 1.1 s in all, just past the fade-out: the ground has been swapped and
        // the turn released, though the sector has yet to fade in.
        engine->RunFor(0.6);
        ASSERT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.ground, c.to);
        EXPECT_TRUE(seen.crystal) << "a crystal torch outlasts any change";
        if (c.witch) {
            EXPECT_FALSE(seen.torch) << "her ground puts the torch out before the turn goes on";
            EXPECT_TRUE(seen.witchWaits);
            EXPECT_TRUE(seen.heard.empty());
        } else {
            EXPECT_TRUE(seen.torch);
            EXPECT_EQ(seen.heard, std::vector<LevelTargetActions>{LevelTargetActions::ChangeSector});
            // Whether the new ground grows anything depends on the level's table, so the test asks
            // that a find exists exactly when the sector has a generator for it.
            EXPECT_EQ(s.resource.findKind != FindKinds::None, s.resourceSpawn.IsFindGenerator());
        }
        EXPECT_FALSE(ViewOf(s).terrmorphView->changingPrefab) << "the countdown went with the change";

        // At about 2.3 s the fade-in is over too. The call count is checked again because the end
        // of this second fade must not release the turn twice.
        engine->RunFor(1.2);
        EXPECT_FLOAT_EQ(Opacity(s), 1) << "the sector is back a second after the change";
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(engine->scene().Find(c.flash), nullptr) << "the flash removed itself";
        EXPECT_EQ(EndsUnderWay(), 0);
        if (witch) MapManager::Instance->walkersManager->StartNewGame();
        Step();
    }
}

TEST_F(TerraformEnd, ClearedCloudsStayUnseenThroughTheFade) {
    Sector& s = Home();
    LastStep(s, SurfaceTypes::Snow, SurfaceTypes::Field);
    std::vector<eng::SpriteRenderer*> clouds;
    for (FogViewCloud* cloud : ViewOf(s).fog->animations->clouds) clouds.push_back(cloud->image.get());
    ASSERT_FALSE(clouds.empty());
    s.changeSurfaceProcessor.stepsTillChange = 0;
    s.changeSurfaceProcessor.FinishChange(nullptr);
    // The waits add up to samples at 0.3, 1.1, 1.5, 2.1 and 3.1 s: in the fade-out, just after the
    // swap, during the fade-in and once it is over. A fade that set the same opacity on all
    // sprites would show the clouds again in one of them.
    for (float t : {0.3f, 0.8f, 0.4f, 0.6f, 1.0f}) {
        engine->RunFor(t);
        for (eng::SpriteRenderer* cloud : clouds) EXPECT_FLOAT_EQ(cloud->color().a, 0) << "after " << t << " s more";
    }
    // The ground is fully opaque by now, so the clouds are not unseen merely because the whole
    // sector is.
    EXPECT_FLOAT_EQ(ViewOf(s).bg->image->color().a, 1);
}

TEST_F(TerraformEnd, WithTheMapClosedTheChangeIsMadeAtOnce) {
    Sector& s = Home();
    LastStep(s, SurfaceTypes::Snow, SurfaceTypes::River);
    ScreenManager::Instance->OpenScreen(ScreenManager::Instance->villageScreen);
    int calls = 0;
    s.changeSurfaceProcessor.stepsTillChange = 0;
    s.changeSurfaceProcessor.FinishChange([&] { ++calls; });
    // No frame has run since FinishChange, so the new ground and the callback must both be done
    // before that call returns.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.surface.surfaceType, SurfaceTypes::River);
    EXPECT_EQ(EndsUnderWay(), 0);
    EXPECT_EQ(engine->scene().Find("BoomSummer"), nullptr) << "nothing explodes off screen";
}

TEST_F(TerraformEnd, TheEnemiesTurnGoesOnWhateverBecomesOfTheView) {
    enum class Then { Watch, CloseTheMap, RebuildTheViews, StopTheFade };
    const struct {
        const char* name;
        Then then;
    } cases[] = {
        {"the map stays open", Then::Watch},
        {"the map is closed during the fade", Then::CloseTheMap},
        {"a load rebuilds the views during the fade", Then::RebuildTheViews},
        {"the fade never ends", Then::StopTheFade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map has to be open before the change ends, or it would be made at once with no fade
        // to interrupt.
        if (!Screen()->IsOpened()) ScreenManager::Instance->OpenScreen(Screen());
        Sector& s = Home();
        LastStep(s, SurfaceTypes::Snow, SurfaceTypes::Desert);
        // At speed 0 the opacity never moves, so the turn can't rely on the fade reaching its end.
        if (c.then == Then::StopTheFade) ViewOf(s).smoothlyShowControl->speed = 0;
        ASSERT_TRUE(PlayersTurn());
        // The enemies' turn takes the last step, from 1 to 0, and so starts the end by the game's
        // own path rather than by a direct FinishChange.
        EndTurn();
        ASSERT_FALSE(PlayersTurn()) << "the turn waits for the change to play";
        ASSERT_EQ(EndsUnderWay(), 1);
        // At 0.3 s the fade-out is still running, so closing the map or rebuilding the views
        // strikes before the ground is swapped.
        engine->RunFor(0.3);
        switch (c.then) {
            case Then::Watch:
            case Then::StopTheFade:
                break;
            case Then::CloseTheMap:
                ScreenManager::Instance->OpenScreen(ScreenManager::Instance->villageScreen);
                break;
            case Then::RebuildTheViews:
                Screen()->Initialize();
                Screen()->GenerateMap();
                break;
        }
        ASSERT_TRUE(engine->RunUntil([&] { return PlayersTurn(); }, 10)) << "the enemies' turn stalled";
        EXPECT_EQ(s.surface.surfaceType, SurfaceTypes::Desert);
        EXPECT_FALSE(s.changeSurfaceProcessor.isChanging);
        engine->RunFor(2);
        EXPECT_EQ(EndsUnderWay(), 0);
        // The opacity is read from a view looked up afresh on the open map, since a rebuild may
        // have replaced the one that began the fade.
        if (!Screen()->IsOpened()) ScreenManager::Instance->OpenScreen(Screen());
        Step();
        EXPECT_FLOAT_EQ(Opacity(s), 1) << "the sector shows again";
        // The stopped fade is set going again so that its zero speed can't carry over into another
        // case.
        ViewOf(s).smoothlyShowControl->speed = 1;
    }
}

}  // namespace
}  // namespace maptest
