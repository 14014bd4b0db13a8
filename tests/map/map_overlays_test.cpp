// The sector overlays on the open map screen: fog, web and poison, storm, trap, torch picker and
// the surface change's picker and countdown.
#include "frame/flow/GameManager.h"
#include "frame/flow/GameStateGathering.h"
#include "map/MapScreenGame.h"
#include "map/screens/SectorPicker.h"
#include "map/screens/SectorStormView.h"
#include "map/screens/SectorTerramorphingView.h"
#include "map/screens/SectorViewFind.h"
#include "map/screens/SectorViewFog.h"
#include "map/screens/SectorViewTorch.h"
#include "map/screens/SectorViewWeb.h"
#include "map/screens/TrapView.h"
#include "units/actions/ActionTorch.h"
#include "units/actions/ActionTransform.h"
#include "save/lGameState.h"
#include "village/screens/VillageScreen.h"

namespace maptest {
namespace {

// Changes sectors in the model, redraws them and checks how the overlay views follow on the
// running map screen. Most tests alter walkPlace, storm or another part of a sector, call
// UpdateView, and then let engine time pass to reach a chosen point of the animation. Callbacks
// handed to the model are counted in one shared counter, which shows when they ran and that they
// did not run twice. Handles to view objects turn false once the object is destroyed, which is how
// the tests see an overlay go.
class MapOverlays : public MapScreenGame {
public:
    int calls = 0;
    std::function<void()> Counter() {
        return [this] { ++calls; };
    }
    SectorViewFog& Fog(Sector& s) { return *ViewOf(s).fog; }
    // Fogs a sector in the model and lets its view settle there.
    void FogIn(Sector& s) {
        // The model changes first and the redraw starts the clouds. The 1.5 seconds let them
        // settle, so that a later clearing starts from rest.
        s.walkPlace->Fog();
        s.UpdateView();
        engine->RunFor(1.5);
    }
};

TEST_F(MapOverlays, ThreeCloudsRunTheCallbackOnceAfterOneSecond) {
    Sector& s = Near(2);
    FogIn(s);
    ASSERT_EQ(Fog(s).animations->clouds.size(), 3u);
    s.walkPlace->ClearFog(Counter());
    s.UpdateView();
    // The checks fall at 0.9, 1.1 and 3.1 seconds after the clearing starts: no call before the
    // first second is up, one just after it, and no second one later.
    engine->RunFor(0.9);
    EXPECT_EQ(calls, 0);
    engine->RunFor(0.2);
    EXPECT_EQ(calls, 1);
    engine->RunFor(2);
    EXPECT_EQ(calls, 1);
    for (FogViewCloud* c : Fog(s).animations->clouds) EXPECT_EQ(c->image->color().a, 0);
}

TEST_F(MapOverlays, ARedrawThatStartsNoAnimationRunsThePendingCallbackAtOnce) {
    Sector& s = Near(2);
    // No change of fog: nothing to wait for.
    s.walkPlace->ActionAfterAnimation = Counter();
    s.UpdateView();
    EXPECT_EQ(calls, 1);
    // The village never fogs through redraws.
    Sector& village = *Map().GetCentralSector();
    village.walkPlace->ClearFog(Counter());
    village.UpdateView();
    EXPECT_EQ(calls, 2);
    // A closed screen plays nothing: the clearing ends at once.
    FogIn(s);
    // Leaves the map for the village screen, so the clouds have no open screen to play on and the
    // callback cannot wait for them.
    ScreenManager::Instance->OpenScreen(ScreenManager::Instance->villageScreen);
    s.walkPlace->ClearFog(Counter());
    s.UpdateView();
    EXPECT_EQ(calls, 3);
    // And an unchanged redraw with nothing pending runs nothing.
    s.UpdateView();
    EXPECT_EQ(calls, 3);
}

TEST_F(MapOverlays, UpdateInMomentPutsTheCloudsInPlaceWithoutACallback) {
    Sector& s = Near(3);
    s.walkPlace->Fog();
    // The pending callback is there to show that this way of updating leaves it alone: the clouds
    // jump to their fog positions at full opacity and the counter stays at 0.
    s.walkPlace->ActionAfterAnimation = Counter();
    ViewOf(s).UpdateFogInMoment();
    for (FogViewCloud* c : Fog(s).animations->clouds) {
        EXPECT_EQ(c->image->color().a, 1);
        EXPECT_EQ(c->gameObject()->localPosition(), c->posFog);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(MapOverlays, FogOverAWebGrowsItOnClearingAndAClearedWebGoesAfterItsShadow) {
    Sector& s = Near(4);
    FogIn(s);
    // The web is laid in the model while the sector is still fogged, so the view must hold it back
    // until the fog goes.
    s.walkPlace->Web();
    s.UpdateView();
    SectorViewWeb& web = *ViewOf(s).web;
    EXPECT_FALSE(web.web) << "no web view under fog";
    s.walkPlace->ClearFog();
    s.UpdateView();
    ASSERT_TRUE(web.web) << "the web grows in on the same redraw";
    EXPECT_EQ(web.web->image->picture(), "Map/Web");
    engine->RunFor(2);
    // Kept to watch this very web view, since web.web will point to a new one later.
    eng::Handle<WebView> shown = web.web;
    s.walkPlace->ClearWeb(Counter());
    s.UpdateView();
    engine->RunFor(1.3);
    EXPECT_EQ(calls, 1) << "the callback runs when the mask has shrunk";
    // 1.8 seconds after the clearing began. The callback has already run by 1.3, so code waiting
    // on it goes on while the shadow is still fading.
    engine->RunFor(0.5);
    EXPECT_FALSE(shown) << "destroyed once the shadow has faded";
    EXPECT_FALSE(web.gameObject()->activeSelf());
    // Both markers: the poison wins.
    s.walkPlace->Web();
    s.walkPlace->Poison();
    s.UpdateView();
    ASSERT_TRUE(web.web);
    // The old handle is empty by now, so this holds for any live view; the picture below shows
    // that it is the poison.
    EXPECT_NE(web.web.get(), shown.get());
    EXPECT_EQ(web.web->image->picture(), "Map/Poison");
}

TEST_F(MapOverlays, ClearingsUnderWayWhenALoadReplacesTheMapTellNoOldSector) {
    Sector& fogged = Near(1);
    Sector& webbed = Near(2);
    FogIn(fogged);
    webbed.walkPlace->Web();
    webbed.UpdateView();
    engine->RunFor(2);
    fogged.walkPlace->ClearFog(Counter());
    fogged.UpdateView();
    webbed.walkPlace->ClearWeb(Counter());
    webbed.UpdateView();
    // Short enough that neither clearing has finished, so both callbacks are still pending when
    // the load comes.
    engine->RunFor(0.3);
    ASSERT_EQ(calls, 0) << "both are still playing";
    // The old views play on to the end of the frame, after the old sectors are gone.
    lGameState tree;
    GatherGameState(tree);
    // From here on fogged and webbed refer to sectors that are gone and must not be used.
    GameManager::Instance->LoadFromSavedData(&tree);
    engine->RunFor(2);
    EXPECT_EQ(calls, 0) << "the callbacks went with the old map";
    // The new map has its full set of views and none left over from the old one. 127 is a centre
    // and six rings of hexes: 1 + 6 + 12 + 18 + 24 + 30 + 36.
    EXPECT_EQ(Views().sectorsList.size(), 127u);
}

TEST_F(MapOverlays, StormLivesOutOfRangeKeepTheStateOrMeanDying) {
    Sector& s = Near(2);
    s.storm.CreateStorm();
    s.UpdateView();
    SectorStormView& storm = *ViewOf(s).storm;
    ASSERT_TRUE(storm.prefab);
    StormViewAnimation& anim = *storm.prefab->animation;
    // From 0 to 3 lives the state is 5 minus the lives: 3 gives 2, 2 gives 3, 1 gives 4, 0 gives
    // 5. Below 0 it is 5 as well, and above 3 the earlier state stays. The rows share one storm,
    // so their order matters: 4 and 40 expect 3 because 2 lives came before them, and 7 expects 2
    // because 3 lives did.
    const struct {
        int lives, state;
    } cases[] = {{2, 3}, {4, 3}, {40, 3}, {3, 2}, {7, 2}, {1, 4}, {0, 5}, {-1, 5}, {-30, 5}};
    for (const auto& c : cases) {
        s.storm.live = c.lives;
        s.UpdateView();
        EXPECT_EQ(anim.state, c.state) << c.lives << " lives";
    }
}

TEST_F(MapOverlays, AStormFollowsItsLivesAndGoesWhenItsDyingEnds) {
    Sector& s = Near(1);
    SectorStormView& storm = *ViewOf(s).storm;
    s.UpdateView();
    EXPECT_FALSE(storm.prefab) << "no storm, no object";
    s.storm.CreateStorm();
    s.UpdateView();
    ASSERT_TRUE(storm.prefab);
    StormViewAnimation& anim = *storm.prefab->animation;
    EXPECT_EQ(anim.state, 2);
    // The redraw sets the view's own state; the animator is checked one frame later.
    Step();
    EXPECT_EQ(anim.GetAnimator()->GetInteger("state"), 2);
    // A new storm has three lives, so three hits lead through states 3 and 4 to 5, where the model
    // no longer counts it as a storm.
    for (int expected : {3, 4, 5}) {
        s.storm.Hurt();
        s.UpdateView();
        EXPECT_EQ(anim.state, expected);
    }
    EXPECT_FALSE(s.storm.isStorm);
    // The model has dropped the storm but its view plays the dying state to the end, so the handle
    // must outlive the next frame and be empty 1.5 seconds later.
    eng::Handle<StormViewPrefab> dying = storm.prefab;
    Step();
    EXPECT_TRUE(dying) << "stays while it dies";
    // The state machine wandering off is set back.
    anim.GetAnimator()->SetInteger("state", 0);
    Step();
    EXPECT_EQ(anim.GetAnimator()->GetInteger("state"), 5);
    engine->RunFor(1.5);
    EXPECT_FALSE(dying);
    EXPECT_FALSE(storm.prefab);
    // A storm on the same sector after the old view is gone must get a view of its own and start
    // again from state 2.
    s.storm.CreateStorm();
    s.UpdateView();
    ASSERT_TRUE(storm.prefab);
    EXPECT_NE(storm.prefab.get(), dying.get());
    // Lives past the storm's three keep the state; below none it dies.
    s.storm.live = 7;
    s.UpdateView();
    EXPECT_EQ(storm.prefab->animation->state, 2);
    s.storm.live = -3;
    s.UpdateView();
    EXPECT_EQ(storm.prefab->animation->state, 5);
    // A tap tells what it is.
    storm.prefab->OnClick();
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_Storm_h));
    EXPECT_FALSE(BoxIsGood());
}

TEST_F(MapOverlays, ATrapCatchesWithItsSoundAndTheNextTrapIsAFreshOne) {
    Sector& s = Near(5);
    // No UpdateView follows here: setting or springing the trap reaches the view by itself.
    s.walkPlace->SetupTrap();
    TrapView& trap = *ViewOf(s).trap;
    ASSERT_TRUE(trap.animPrefab);
    eng::Handle<TrapViewAnimPrefab> first = trap.animPrefab;
    engine->RunFor(0.5);
    s.walkPlace->CatchInTrap();
    EXPECT_EQ(PlaysOf("TakePick"), 1);
    engine->RunFor(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(trap.gameObject()->activeSelf());
    s.walkPlace->SetupTrap();
    ASSERT_TRUE(trap.animPrefab);
    EXPECT_NE(trap.animPrefab.get(), first.get());
    // One animation object in all, so the sprung trap left nothing behind beneath the new one.
    EXPECT_EQ(trap.gameObject()->GetComponentsInChildren<TrapViewAnimPrefab>().size(), 1u);
}

TEST_F(MapOverlays, TheCrystalTorchClearsSixNeighboursForOneStepAndADoubleTapActsOnce) {
    // Both kinds of torch are carried, because the picker opens to choose between them.
    ITroll& t = Place(TrollTypes::SCOUT, Home(), 5, {FindKinds::Torch, FindKinds::TorchCrystal});
    for (Sector* n : Map().GetNeighbours(Home())) {
        n->walkPlace->Fog();
        n->UpdateView();
    }
    Show(t);
    ActionView* torch = Button(Home(), ActionTypes::Torch);
    ASSERT_NE(torch, nullptr);
    torch->DoAction();
    SectorTorchView& picker = *ViewOf(Home()).torchSelect;
    ASSERT_TRUE(picker.selectPrefab) << "both kinds carried: the picker opens";
    // Three picks in a row while the picker is still closing. The first one counts: power goes
    // from 5 to 4, the crystal torch is used up and the plain one stays.
    picker.OnSelect(FindKinds::TorchCrystal);
    picker.OnSelect(FindKinds::TorchCrystal);
    picker.OnSelect(FindKinds::Torch);
    EXPECT_TRUE(Home().walkPlace->isTorchCrystal);
    EXPECT_FALSE(Home().walkPlace->isTorch);
    EXPECT_EQ(t.parameters.power, 4);
    EXPECT_EQ(Count(t, FindKinds::TorchCrystal), 0);
    EXPECT_EQ(Count(t, FindKinds::Torch), 1);
    // The neighbours are clear in the model before any time has passed; the picker takes up to 1.5
    // seconds more to go.
    for (Sector* n : Map().GetNeighbours(Home())) EXPECT_FALSE(n->walkPlace->IsFog());
    engine->RunFor(1.5);
    EXPECT_FALSE(picker.selectPrefab);
    EXPECT_TRUE(ViewOf(Home()).torch->gameObject()->activeSelf());
    EXPECT_EQ(ViewOf(Home()).torch->Image->picture(), "Map/Torch/CrystalFlame");
}

TEST_F(MapOverlays, TheSurfacePickerStartsACountdownOnceAndItsCancelSpendsNothing) {
    ITroll& t = Place(TrollTypes::PRINCESS, Home(), 10, {FindKinds::Scroll});
    Home().surface.Setup(SurfaceTypes::Snow);
    Home().UpdateView();
    Show(t);
    ActionView* change = Button(Home(), ActionTypes::Terramorph);
    ASSERT_NE(change, nullptr);
    change->DoAction();
    SectorTerramorphingView& view = *ViewOf(Home()).terrmorphView;
    ASSERT_TRUE(view.selectPrefab);
    // Cancelling uses up the picker's single choice, so the surface picked right after it starts
    // no change and costs no power.
    view.CancelSelect();
    view.OnSelectSurface(SurfaceTypes::Forest);
    EXPECT_FALSE(Home().changeSurfaceProcessor.isChanging) << "the cancel took the picker's one choice";
    EXPECT_EQ(t.parameters.power, 10);
    engine->RunFor(1.5);
    EXPECT_FALSE(view.selectPrefab);

    Show(t);
    Button(Home(), ActionTypes::Terramorph)->DoAction();
    ASSERT_TRUE(view.selectPrefab);
    view.OnSelectSurface(SurfaceTypes::Forest);
    // The repeated pick must not pay again: the power falls by kCost once.
    view.OnSelectSurface(SurfaceTypes::Forest);
    EXPECT_TRUE(Home().changeSurfaceProcessor.isChanging);
    EXPECT_EQ(Home().changeSurfaceProcessor.stepsTillChange, 3);
    EXPECT_EQ(t.parameters.power, 10 - ActionTransform::kCost);
    ASSERT_TRUE(view.changingPrefab);
    EXPECT_EQ(view.changingPrefab->curScale, view.changingPrefab->scaleSummer) << "snow turning green";
    EXPECT_FALSE(ViewOf(Home()).find->gameObject()->activeSelf()) << "no find shows while the ground changes";
    // The lit marks follow the steps left.
    for (int steps : {3, 2, 1, 0}) {
        Home().changeSurfaceProcessor.stepsTillChange = steps;
        Home().UpdateView();
        int lit = 0;
        for (eng::GameObject* m : view.changingPrefab->curScale->scales) lit += m->Find("On")->activeSelf();
        EXPECT_EQ(lit, 3 - steps) << steps;
    }
    Home().changeSurfaceProcessor.CancellChange();
    engine->RunFor(1.5);
    EXPECT_FALSE(view.changingPrefab);
}

// Lit marks are the marks minus the steps left, held between 0 and the number of marks. For 3
// marks, 7 steps give -4 and so 0, and -2 steps give 5 and so 3. A scale without marks lights
// none, whatever the steps.
TEST(TerraformScaleTest, LitMarksStayWithinTheScale) {
    const struct {
        int marks, steps, lit;
    } cases[] = {{3, 3, 0}, {3, 2, 1}, {3, 1, 2}, {3, 0, 3}, {5, 5, 0}, {5, 1, 4},
                 {3, 7, 0}, {3, -2, 3}, {0, 1, 0}, {0, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TerraformScale::LitMarks(c.marks, c.steps), c.lit) << c.marks << " marks, " << c.steps << " steps";
}

}  // namespace
}  // namespace maptest
