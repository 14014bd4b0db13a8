// Enemy figures animating on the real map screen: walking speeds, the lunge's end, the frames,
// the death, a den's end, and steps that wait for the camera or a figure going on however the
// glide ends or when the figure cannot play.
#include <gtest/gtest.h>

#include "enemies/EnemyActionsProcessor.h"
#include "enemies/EnemyFiguresGame.h"
#include "enemies/screens/EnemyGrenade.h"
#include "map/IWalkPlace.h"
#include "units/BattleManager.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimations.h"

namespace enemytest {
namespace {

// One frame at 60 a second. The expected distances and tolerances below rest on Step() advancing
// the engine by this much.
constexpr float kFrame = 1.0f / 60;

class EnemyMoves : public EnemyFiguresGame {
protected:
    // Lets a test order a single action directly, without running the roster's turn.
    EnemyActionsProcessor& Steps(Enemy& e) { return *e.walker.actionProcessor; }
    void Fog(Sector& s, bool on) {
        if (on) s.walkPlace->Fog();
        else s.walkPlace->ClearFog();
    }
    // The distinct pictures the figure shows from now until it rests, in order.
    std::vector<std::string> PicturesUntilRest(Enemy& e, float seconds) {
        // Begins with the picture shown at the call and adds one only when it changes, so a
        // picture held for several frames appears once. It does not detect the rest itself: it
        // runs for the full `seconds`, which must outlast the clip.
        std::vector<std::string> seen{Picture(e)};
        for (float t = 0; t < seconds; t += kFrame) {
            Step();
            if (Picture(e) != seen.back()) seen.push_back(Picture(e));
        }
        return seen;
    }
};

// In one frame the fast walk covers 20 / 60 = 0.33 units and the others 2 / 60 = 0.033, so a
// tolerance of 0.01 tells them apart.
TEST_F(EnemyMoves, AWalkFromFogToFogRunsTenTimesFasterThanAnyOtherWalk) {
    struct Case {
        bool fromFog, toFog;
        float speed;
    } cases[] = {{true, true, 20}, {true, false, 2}, {false, true, 2}, {false, false, 2}};
    for (const Case& c : cases) {
        Sector& from = Near(0);
        Sector& to = *Map().GetNeighbours(from)[0];
        Enemy& e = Make(from, EnemyKinds::Ant);
        Fog(from, c.fromFog);
        Fog(to, c.toFog);
        // One step's worth: the walk ends the turn.
        e.properties.power = 1;
        // No roster turn is running here, so the test marks the step as this enemy's own before
        // giving the order.
        Steps(e).isMyStep = true;
        const eng::Vec3 before = At(e);
        Steps(e).GoTo(&to);
        EXPECT_LT(Dist(At(e), before), 1e-4f) << "the figure starts where it stood";
        Step();
        EXPECT_NEAR(Dist(At(e), before), c.speed * kFrame, 0.01f) << c.fromFog << c.toFog;
        ASSERT_TRUE(RunTill([&] { return !Hub(e).IsMoving(); }, 3));
        EXPECT_LT(Dist(At(e), PlaceOf(to, e.walker)), 1e-3f) << "it ends on its new place";
        // The turn is closed before the enemy is destroyed, and the fog is lifted below, because
        // the next case uses the same two sectors.
        Steps(e).FinishTurn();
        MapManager::Instance->walkersManager->DestroyEnemy(&e);
        Fog(from, false);
        Fog(to, false);
        Step();
    }
}

// The callback must come once in both halves: after a real run, and when there is no distance left
// to cover.
TEST_F(EnemyMoves, ALungeEndsOneUnitShortAndAtOnceWhenTheTargetIsCloserThanThat) {
    Sector& own = Near(0);
    Sector& target = *Map().GetNeighbours(own)[1];
    Enemy& e = Make(own, EnemyKinds::Scorpion);
    Enemy& opponent = Make(target, EnemyKinds::PeasantMale);
    const eng::Vec3 aim = PlaceOf(target, opponent.walker);
    int reached = 0;
    Hub(e).PlayAttackWalker(&target, false, [&] { ++reached; });
    ASSERT_TRUE(RunTill([&] { return reached > 0; }, 3));
    EXPECT_EQ(reached, 1);
    // The lunge stops on a whole frame, so it may overshoot by up to one frame's way at 2 units a
    // second: 0.033, plus 0.01 of slack.
    EXPECT_NEAR(Dist(At(e), aim), 1.0f, 2.0f * kFrame + 0.01f) << "one unit short of the opponent's place";

    // Already closer than a unit: the lunge ends on its first frame and still calls back.
    e.walker.PlaceToZeroPosition();
    // Only 0.6 units from the aim, inside the one-unit stopping distance. The figure keeps its own
    // z on the next line.
    eng::Vec3 near = aim + eng::Vec3{0.6f, 0, 0};
    e.gameObject()->SetPosition({near.x, near.y, At(e).z});
    const eng::Vec3 before = At(e);
    reached = 0;
    Hub(e).PlayAttackWalker(&target, false, [&] { ++reached; });
    // Even with nothing to run, the callback waits for the next frame and does not come inside the
    // call.
    EXPECT_EQ(reached, 0);
    Step();
    EXPECT_EQ(reached, 1);
    EXPECT_LE(Dist(At(e), before), 2.0f * kFrame + 1e-4f);
}

TEST_F(EnemyMoves, ARunIntoTheVillageEndsOneUnitShortOfItsCentreAndTheEnemyLeaves) {
    Sector& village = *Map().GetCentralSector();
    Sector& own = *Map().GetNeighbours(village)[2];
    Enemy& e = Make(own, EnemyKinds::Scorpion, 30, 4);
    eng::Handle<Enemy> h(&e);
    const eng::Vec3 centre = ViewOf(village).gameObject()->position();
    Steps(e).isMyStep = true;
    Steps(e).AttackVillage();
    EXPECT_TRUE(Hub(e).IsMoving());
    // The smallest distance is gathered on the way, because the enemy may be gone when the run
    // ends and its last position could not be read then.
    float closest = Dist(At(e), centre);
    // The order of the tests matters: the handle is checked before the enemy is read, and
    // isRemoved before its figure is asked whether it moves.
    while (h && !h->isRemoved && Hub(*h).IsMoving()) {
        Step();
        // The enemy's object goes at the end of the frame it leaves in.
        if (h) closest = std::min(closest, Dist(At(*h), centre));
    }
    EXPECT_NEAR(closest, 1.0f, 2.0f * kFrame + 0.01f);
    EXPECT_TRUE(!h || h->isRemoved) << "whatever health it keeps, the enemy leaves the map";
}

// A bee should show Move1 to Move4 and then Main, 5 pictures; the two-cycle kinds show the four
// frames twice and then Main, 9 pictures.
TEST_F(EnemyMoves, ABeeFlapsItsMoveFramesOnceAndOtherKindsWalkThemTwice) {
    struct Case {
        EnemyKinds kind;
        const char* name;
        int cycles;
    } cases[] = {{EnemyKinds::Bee, "Bee", 1}, {EnemyKinds::Ant, "Ant", 2}, {EnemyKinds::Stump, "Stump", 2}, {EnemyKinds::Trader, "Trader", 2}};
    for (const Case& c : cases) {
        Enemy& e = Make(Near(5), c.kind);
        const std::string main = std::string("Enemies/") + c.name + "/Main";
        ASSERT_EQ(Picture(e), main);
        // The first frame is up as soon as this returns, which is why the expected list starts
        // with Move1 and not with Main.
        Frames(e).PlayMove();
        std::vector<std::string> expected;
        for (int k = 0; k < c.cycles; ++k)
            for (int f = 1; f <= 4; ++f) expected.push_back(std::string("Enemies/") + c.name + "/Move" + std::to_string(f));
        expected.push_back(main);
        EXPECT_EQ(PicturesUntilRest(e, 1), expected) << c.name;
        MapManager::Instance->walkersManager->DestroyEnemy(&e);
        Step();
    }
}

// `done` counts the callbacks of four clips: 1 after the empty list, still 1 while the second clip
// plays, 2 when the third replaces it, 3 when hiding the figure stops the third, and 4 when a clip
// is asked of the hidden figure. A caller waiting on a clip is therefore never left hanging in
// these cases.
TEST_F(EnemyMoves, AnEmptyFrameListOrAFigureThatCannotPlayCallsBackAtOnce) {
    Enemy& e = Make(Near(0), EnemyKinds::Ant);
    int done = 0;
    Frames(e).Show(2, 0.06f, {}, [&] { ++done; });
    EXPECT_EQ(done, 1) << "an empty list";
    Frames(e).Show(2, 0.06f, {"Enemies/Ant/Move1"}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    Frames(e).Show(1, 0.06f, {"Enemies/Ant/Move2"}, [&] { ++done; });
    EXPECT_EQ(done, 2) << "a replaced clip calls back";
    e.gameObject()->SetActive(false);
    EXPECT_EQ(done, 3) << "a clip stopped by hiding the figure calls back";
    Frames(e).Show(1, 0.06f, {"Enemies/Ant/Move2"}, [&] { ++done; });
    EXPECT_EQ(done, 4) << "a hidden figure";
}

TEST_F(EnemyMoves, AKilledEnemyShowsItsDeathFadesAndLeavesAndAHiddenOneLeavesAtOnce) {
    Enemy& e = Make(Near(0), EnemyKinds::Spider);
    // The enemy's object goes away during the test, so the handle is what can still be asked about
    // it afterwards.
    eng::Handle<Enemy> h(&e);
    const Sounds death = MapManager::Instance->walkersManager->GetEnemyManager()->GetEnemySoundDeath(EnemyKinds::Spider);
    engine->audio().ClearPlayed();
    const double start = engine->time();
    e.properties.health = 0;
    // The first death frame is shown within this call, before any engine step.
    Steps(e).CheckDeath(false);
    EXPECT_EQ(Picture(e), "Enemies/Spider/Die1");
    // At 0.45 s the fourth frame, which begins at 0.3 s, is still up and the enemy is not yet
    // removed.
    engine->RunFor(0.45);
    EXPECT_EQ(Picture(e), "Enemies/Spider/Die4") << "four death frames, a tenth of a second each";
    EXPECT_FALSE(e.isRemoved) << "then the fade";
    ASSERT_TRUE(RunTill([&] { return !h || h->isRemoved; }, 3));
    if (death != Sounds::None) {
        bool heard = false;
        // Each sound's time is measured from the death and must lie within two frames, about 0.033
        // s, of 0.7 s.
        for (const auto& p : engine->audio().Played()) heard |= std::abs(p.time - start - 0.7) < 2 * kFrame;
        EXPECT_TRUE(heard) << "the death sound 0.7 s after the fall";
    }

    Enemy& hidden = Make(Near(1), EnemyKinds::Ant);
    hidden.gameObject()->SetActive(false);
    hidden.properties.health = 0;
    Steps(hidden).CheckDeath(false);
    EXPECT_TRUE(hidden.isRemoved) << "a figure that cannot play its death leaves at once";
}

TEST_F(EnemyMoves, TheWitchsDeathSetsOffHerBlastWhichIsGoneThreeSecondsLater) {
    Enemy& w = Make(Near(2), EnemyKinds::Winterella);
    w.properties.health = 0;
    Steps(w).CheckDeath(false);
    // Found by name in the scene and then held by a handle, which turns false once the object is
    // destroyed: true at 2.9 s, false at 3.1 s.
    eng::GameObject* blast = Find("Blast");
    ASSERT_NE(blast, nullptr) << "the blast leaves the figure for the scene";
    eng::Handle<eng::GameObject> b(blast);
    EXPECT_EQ(Picture(w), "Enemies/Winterella/Die1") << "the blast and the death frames together";
    engine->RunFor(2.9);
    EXPECT_TRUE(b);
    engine->RunFor(0.2);
    EXPECT_FALSE(b);
}

// A visible den stays until its fade is over, while a hidden one is already removed when CheckDead
// returns, with no frame run in between.
TEST_F(EnemyMoves, ADensEndFadesThenRemovesItAndAHiddenDenEndsAtOnce) {
    Den* d = MakeDen(Near(0), 1);
    eng::Handle<Den> h(d);
    d->Hurt(5);
    d->walker.CheckDead();
    EXPECT_FALSE(d->isRemoved) << "the fade first";
    // The crash sounds a tenth of a second after the fall, so 0.2 s is enough to hear it once.
    engine->RunFor(0.2);
    EXPECT_EQ(PlaysOf("BuildingCrash"), 1);
    ASSERT_TRUE(RunTill([&] { return !h || h->isRemoved; }, 3));

    Den* hidden = MakeDen(Near(1), 1);
    hidden->gameObject()->SetActive(false);
    hidden->Hurt(5);
    hidden->walker.CheckDead();
    EXPECT_TRUE(hidden->isRemoved);
}

TEST_F(EnemyMoves, AGrenadeFliesAtFiveUnitsASecondSpinningAHundredDegreesAndBurstsOnItsTarget) {
    Sector& own = Near(0);
    Sector& target = *Map().GetNeighbours(own)[1];
    Enemy& stump = Make(own, EnemyKinds::Stump);
    Make(target, EnemyKinds::PeasantMale);
    // The camera over the thrower already: the glide arrives on the next frame.
    const eng::Vec3 at = ViewOf(own).GetLocalPosition();
    // Only x and y move to the thrower; the camera keeps its own z.
    Screen()->camera->gameObject()->SetLocalPosition({at.x, at.y, Screen()->camera->gameObject()->localPosition().z});
    int landed = 0;
    Hub(stump).ThrowGrenade(&target, [&] { ++landed; });
    // The grenade is a child of the stump, and `true` also finds it while it is inactive.
    GrenadeView* g = stump.gameObject()->GetComponentsInChildren<GrenadeView>(true).front();
    // The throw first waits for the camera, so the start position and angle are read only once the
    // grenade is moving.
    ASSERT_TRUE(RunTill([&] { return g->isMove; }, 1));
    const eng::Vec3 p0 = g->gameObject()->localPosition();
    const float a0 = g->gameObject()->localEulerAngles().z;
    Step();
    // One frame of flight is 5 / 60 = 0.083 units, and one frame of spin is 100 / 60 = 1.67
    // degrees.
    EXPECT_NEAR(Dist(g->gameObject()->localPosition(), p0), 5 * kFrame, 1e-3f);
    EXPECT_NEAR(g->gameObject()->localEulerAngles().z - a0, 100 * kFrame, 1e-3f);
    ASSERT_TRUE(RunTill([&] { return landed > 0; }, 2));
    EXPECT_NE(Find("BoomGrenade"), nullptr) << "the burst plays on in the scene";
    EXPECT_FALSE(g->gameObject()->activeSelf()) << "the grenade is back in the stump's hand, put away";
    // The grenade goes back under its first parent, while the burst was found as a separate object
    // in the scene.
    EXPECT_EQ(g->gameObject()->parent(), g->baseParent);
}

// How a glide ends before it arrives.
enum class GlideEnd { Arrives, Replaced, Refused, Reset };

// Four ends of the glide, each with a lunge and a throw, make eight cases. In each one the action
// must finish and call back exactly once, since the enemy's turn waits for that call.
TEST_F(EnemyMoves, TheLungeAndTheGrenadeGoOnHoweverTheCamerasGlideEnds) {
    const GlideEnd ends[] = {GlideEnd::Arrives, GlideEnd::Replaced, GlideEnd::Refused, GlideEnd::Reset};
    for (GlideEnd end : ends) {
        for (bool grenade : {false, true}) {
            Sector& own = Near(0);
            Sector& target = *Map().GetNeighbours(own)[1];
            Enemy& e = Make(own, grenade ? EnemyKinds::Stump : EnemyKinds::Scorpion);
            Enemy& opponent = Make(target, EnemyKinds::PeasantFemale);
            // A far glide first, so the enemy's glide has a way to go.
            Screen()->camera->gameObject()->SetLocalPosition({8, 8, Screen()->camera->gameObject()->localPosition().z});
            // This glide has to be running before the enemy asks for its own, so that the enemy's
            // request is the one turned down.
            if (end == GlideEnd::Refused) Screen()->CenterMap({-8, -8, 0}, nullptr, true);
            int done = 0;
            if (grenade) Hub(e).ThrowGrenade(&target, [&] { ++done; });
            else Hub(e).PlayAttackWalker(&target, true, [&] { ++done; });
            // Replacing and resetting come after the enemy's call, because they must end the glide
            // that call has started.
            if (end == GlideEnd::Replaced) Screen()->CenterMap({-8, 8, 0}, nullptr);
            if (end == GlideEnd::Reset) glide->Reset();
            ASSERT_TRUE(RunTill([&] { return done > 0; }, 8)) << static_cast<int>(end) << " grenade " << grenade;
            // Half a second more gives a second callback time to show up, so a count of 1 means it
            // came once and not merely that it came.
            engine->RunFor(0.5);
            EXPECT_EQ(done, 1);
            // The glide is stopped between cases, so a camera still under way cannot affect the
            // next one.
            glide->Reset();
            MapManager::Instance->walkersManager->DestroyEnemy(&e);
            MapManager::Instance->walkersManager->DestroyEnemy(&opponent);
            Step();
        }
    }
}

TEST_F(EnemyMoves, AVorlinAnswersAnOwnBlowOnceWhenTheCameraHasComeHoweverTheGlideEnds) {
    const GlideEnd ends[] = {GlideEnd::Arrives, GlideEnd::Replaced, GlideEnd::Refused, GlideEnd::Reset};
    for (GlideEnd end : ends) {
        for (bool hidden : {false, true}) {
            // The blow costs the Vorlin health, so each case sets up the stage and the warrior
            // anew.
            ClearStage();
            Sector& own = Near(0);
            Sector& target = *Map().GetNeighbours(own)[1];
            ITroll& w = Stand(TrollTypes::WARRIOR, target, Of(TrollTypes::WARRIOR).parameters.healthMax);
            const int health = w.parameters.health;
            // The last argument is 2 above the Vorlin's defence so that the blow does damage; the
            // ASSERT below makes sure, because a blow of 0 would hide a missing or doubled answer.
            Enemy& e = Make(own, EnemyKinds::Scorpion, 10, w.parameters.defend + 2);
            // A figure that cannot play answers at once.
            const int blow = BattleManager::GetHurt(e.walker.GetAttack(), w.walker->GetDefend(), false, false);
            ASSERT_GT(blow, 0);
            if (hidden) e.gameObject()->SetActive(false);
            Screen()->camera->gameObject()->SetLocalPosition({8, 8, Screen()->camera->gameObject()->localPosition().z});
            if (end == GlideEnd::Refused) Screen()->CenterMap({-8, -8, 0}, nullptr, true);
            Steps(e).isMyStep = true;
            Steps(e).AttackTroll(&target);
            // Only a visible figure with an undisturbed glide has a waiting time to look at: one
            // frame in, the camera is moving, and neither the Vorlin's health nor its figure has
            // changed.
            if (end == GlideEnd::Arrives && !hidden) {
                Step();
                EXPECT_TRUE(glide->isMove);
                EXPECT_EQ(w.parameters.health, health) << "the answer came before the camera";
                EXPECT_FALSE(TrollWalkerView::Of(w)->animations->IsMoving()) << "the Vorlin ran before the camera came";
            }
            if (end == GlideEnd::Replaced) Screen()->CenterMap({-8, 8, 0}, nullptr);
            if (end == GlideEnd::Reset) glide->Reset();
            // Both have to be over, the enemy's step and the Vorlin's own movement, or the next
            // case would start in the middle of an animation.
            ASSERT_TRUE(RunTill([&] { return !Steps(e).isMyStep && !TrollWalkerView::Of(w)->animations->IsMoving(); }, 10))
                << static_cast<int>(end) << " hidden " << hidden << ": the turn did not go on";
            // One answer leaves `health - blow`. A second would leave `health - 2 * blow`, and the
            // message would then say 2 times.
            EXPECT_EQ(w.parameters.health, health - blow) << static_cast<int>(end) << " hidden " << hidden << ": answered "
                                                           << (health - w.parameters.health) / double(blow) << " times";
            glide->Reset();
        }
    }
}

// The attack is aimed at a sector, but its damage belongs to the walker that stood there when it
// began. A newcomer on that sector must go unhurt, and the attacker's turn must still end.
TEST_F(EnemyMoves, TheEndOfABlowActsOnlyOnTheWalkerStruckWhenItStillStandsThere) {
    struct Case {
        const char* what;
        bool replace;
        bool grenade;
    } cases[] = {{"melee, same walker", false, false}, {"melee, replaced", true, false},
                 {"grenade, same walker", false, true}, {"grenade, replaced", true, true}};
    for (const Case& c : cases) {
        Sector& own = Near(0);
        Sector& target = *Map().GetNeighbours(own)[1];
        Enemy& e = Make(own, c.grenade ? EnemyKinds::Stump : EnemyKinds::Scorpion, 10, 6);
        Enemy* struck = &Make(target, EnemyKinds::PeasantMale, 50, 0);
        // One blow's worth of steps: the turn ends after it.
        e.properties.power = c.grenade ? 1 : 10;
        Steps(e).isMyStep = true;
        if (c.grenade) Steps(e).AttackRange(&target);
        else Steps(e).AttackTroll(&target);
        // The swap happens after the attack has started and before it lands. The step in between
        // runs a frame after the old peasant is destroyed, before an equal one is put in its
        // place.
        if (c.replace) {
            MapManager::Instance->walkersManager->DestroyEnemy(struck);
            Step();
            struck = &Make(target, EnemyKinds::PeasantMale, 50, 0);
        }
        // Taken after the swap, so it follows whoever stands on the target when the blow ends.
        eng::Handle<Enemy> victim(struck);
        ASSERT_TRUE(RunTill([&] { return !Steps(e).isMyStep; }, 10)) << c.what << ": the turn did not go on";
        ASSERT_TRUE(victim);
        // The peasant starts at 50: the same walker must end below that, and a replacement must
        // still have all 50.
        EXPECT_EQ(victim->properties.health < 50, !c.replace) << c.what;
        MapManager::Instance->walkersManager->DestroyEnemy(&e);
        MapManager::Instance->walkersManager->DestroyEnemy(victim.get());
        Step();
    }
}

}  // namespace
}  // namespace enemytest
