// The Vorlins' figures on the open map: where their runs stop and which way they face, the frame
// animation, the ends of walks and blows when the map closes, the cocoon and the death.
#include <vector>

#include "units/FiguresGame.h"
#include "units/screens/TrollWalkerFind.h"
#include "units/screens/TrollWalkerViewAnimationWiggle.h"
#include "units/screens/WalkerImageAnimation.h"

namespace unitstest {
namespace {

using T = TrollTypes;

// MoveToStartPosition runs the figure from where it stands to local zero, its place's centre. The
// facing and the flip are read before a frame has passed, so the call itself has to set them.
TEST_F(FiguresGame, AWalkFacesItsWayAndMovesAtTwoUnitsASecondInFront) {
    // Starting to the right of the new place's centre it walks left, mirrored; from the left it
    // walks right, not mirrored.
    const struct {
        float startX;
        int look;
    } cases[] = {{0.9f, -1}, {-0.9f, 1}};
    for (const auto& c : cases) {
        ITroll& t = Stand(T::WARRIOR, Home());
        TrollWalkerView& v = FigureOf(t);
        ASSERT_TRUE(v.CanPlay());
        v.gameObject()->SetLocalPosition({c.startX, 0, 0});
        v.MoveToStartPosition();
        EXPECT_EQ(v.image->lookDir, c.look) << c.startX;
        EXPECT_EQ(v.image->image->flipX(), c.look < 0);
        Step();
        const eng::Vec3 p = v.gameObject()->localPosition();
        // One Step is a frame of 1/60 second, so a start at 0.9 has come to 0.867. Absolute values
        // let both directions share the check.
        EXPECT_NEAR(std::fabs(p.x), std::fabs(c.startX) - 2.0f / 60, 1e-3) << "2 units a second";
        EXPECT_FLOAT_EQ(p.z, -0.2f) << "drawn in front while it walks";
        EXPECT_TRUE(engine->RunUntil([&] { return !v.animations->goToSector->isMove; }, 2));
        EXPECT_FLOAT_EQ(v.gameObject()->localPosition().z, 0);
        EXPECT_NEAR(v.gameObject()->localPosition().x, 0, 1e-6);
    }
}

// Measures how far from its target each blow leaves the figure. A neighbour lies 1.73 away, so a
// melee on a den runs about 1.23, one on an enemy 0.73 and a shot 0.23. Where the range already
// reaches, the figure stays at its own centre, which the table marks with -1.
TEST_F(FiguresGame, BlowsStopShortOfTheirTargetByKindAndDistance) {
    enum class Target { Den, Enemy, Storm };
    const struct {
        const char* name;
        FigureBlows blow;
        Target target;
        bool far;
        float stopsShort;  // < 0: does not move at all
    } cases[] = {
        {"melee on a den", FigureBlows::Melee, Target::Den, false, 0.5f},
        {"melee on an enemy", FigureBlows::Melee, Target::Enemy, false, 1.0f},
        {"shot at a neighbour", FigureBlows::Bow, Target::Enemy, false, 1.5f},
        {"shot two rings out", FigureBlows::Bow, Target::Enemy, true, -1},
        // A neighbour lies 1.73 away: already within the spell's 1.8.
        {"spell at a neighbour", FigureBlows::Wand, Target::Enemy, false, -1},
        {"spell two rings out", FigureBlows::Wand, Target::Enemy, true, 1.8f},
        {"spell at a storm two rings out", FigureBlows::Wand, Target::Storm, true, 1.8f},
    };
    for (const auto& c : cases) {
        ClearStage();
        ITroll& t = Stand(T::SCOUT, Home());
        Sector& target = c.far ? SecondRing() : Near(1);
        if (c.target == Target::Den) MakeDen(target, 50);
        if (c.target == Target::Enemy) Foe(target, EnemyKinds::Ant, 50);
        if (c.target == Target::Storm) target.storm.CreateStorm();
        TrollWalkerView& v = FigureOf(t);
        const eng::Vec3 goal = WorldOfView(target) - WorldOfView(Home());
        if (c.blow == FigureBlows::Melee) t.walker->PlayAttackEnemy(&target);
        if (c.blow == FigureBlows::Bow) t.walker->PlayAttackEnemyBow(&target);
        if (c.blow == FigureBlows::Wand) t.walker->PlayAttackEnemyWand(&target);
        IWalkerViewAnimation* run = v.animations->attackEnemy;
        if (c.blow == FigureBlows::Bow) run = v.animations->attackEnemyBow;
        if (c.blow == FigureBlows::Wand) run = v.animations->attackEnemyWand;
        const eng::Vec3 stop = RunUntilEnded(v, *run);
        if (c.stopsShort < 0) {
            EXPECT_NEAR(stop.x, 0, 1e-6) << c.name;
            EXPECT_NEAR(stop.y, 0, 1e-6) << c.name;
        } else {
            // The figure moves in frames of 2/60, about 0.033 units, so it may halt that far from
            // the exact range; the extra 0.001 allows for rounding.
            EXPECT_NEAR((stop - goal).Length(), c.stopsShort, 2.0f / 60 + 1e-3) << c.name;
        }
        // Turned toward the target (every target here lies to the right or straight above).
        EXPECT_EQ(v.image->lookDir, goal.x < 0 ? -1 : 1) << c.name;
        engine->RunFor(3);
    }
}

// Two cycles of four pictures begin at p1, come round to p0 after p3 and end there, eight changes
// in all. A single cycle of three shows p1 and p2 and stays on p2.
TEST_F(FiguresGame, FramesShowFromPictureOneAndCallBackOnce) {
    eng::GameObject* o = engine->scene().CreateObject("Frames");
    auto* sprite = o->AddComponent<eng::SpriteRenderer>("p0");
    auto* frames = o->AddComponent<WalkerImageAnimation>();
    frames->image = sprite;
    const struct {
        int cycles;
        std::vector<std::string> pictures;
        // Every picture change, in order, and the picture shown as the callback runs.
        std::vector<std::string> shown;
        const char* last;
    } cases[] = {
        {2, {"p0", "p1", "p2", "p3"}, {"p1", "p2", "p3", "p0", "p1", "p2", "p3", "p0"}, "p0"},
        {1, {"p0", "p1", "p2"}, {"p1", "p2"}, "p2"},
        {3, {}, {}, "p0"},
    };
    for (const auto& c : cases) {
        sprite->SetPicture("p0");
        std::vector<std::string> seen;
        int calls = 0;
        std::string atCall;
        frames->Show(c.cycles, 0.06f, c.pictures, [&] {
            ++calls;
            atCall = sprite->picture();
        });
        // With nothing to play, the callback has to run inside Show. The loop below would wait all
        // its 600 frames for a first change, hence the continue.
        if (c.pictures.empty()) {
            EXPECT_EQ(calls, 1) << "an empty list calls back at once";
            continue;
        }
        std::string before = "p0";
        // The picture is compared before the step, and the loop also runs on until a first change
        // is seen. The cap of 600 frames, ten seconds, keeps a stuck animation from hanging the
        // test.
        for (int i = 0; i < 600 && (frames->isMove || seen.empty()); ++i) {
            if (sprite->picture() != before) seen.push_back(before = sprite->picture());
            Step();
        }
        // When a step clears isMove the loop leaves without looking at the picture that step
        // showed. Without this line a change made there would be missing from seen.
        if (sprite->picture() != before) seen.push_back(sprite->picture());
        EXPECT_EQ(seen, c.shown) << c.cycles;
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(atCall, c.last);
        engine->RunFor(1);
        EXPECT_EQ(calls, 1) << "never again";
    }
    // Switched off mid-play, it still calls back.
    int calls = 0;
    frames->Show(5, 0.1f, {"a", "b"}, [&] { ++calls; });
    // No frame runs between switching off and the check, so the callback must come from the
    // deactivation itself.
    o->SetActive(false);
    EXPECT_EQ(calls, 1);
}

// Poison and damage are applied when an animation ends, so closing the map halfway must apply them
// at once instead of dropping them. Both halves first assert that the effect is still to come, or
// the close would prove nothing.
TEST_F(FiguresGame, ClosingTheMapEndsAWalkWithItsArrivalAndAMeleeWithItsBattle) {
    ITroll& t = Stand(T::WARRIOR, Home());
    Sector& poisoned = Near(2);
    poisoned.walkPlace->Poison();
    t.walker->GoToSector(&poisoned);
    // A walk of 1.73 units at 2 a second takes about 0.87 seconds, so the figure is still on its
    // way.
    engine->RunFor(0.2);
    TrollWalkerView& v = FigureOf(t);
    ASSERT_TRUE(v.animations->goToSector->isMove);
    ASSERT_FALSE(t.parameters.isPoisoned);
    Screen()->Close();
    EXPECT_TRUE(t.parameters.isPoisoned) << "the arrival step ran at once";
    EXPECT_NEAR(v.gameObject()->localPosition().x, 0, 1e-6) << "at its place's centre";

    ScreenManager::Instance->OpenScreen(Screen());
    ClearStage();
    ITroll& w = Stand(T::WARRIOR, Home());
    w.parameters.attack = 7;
    Enemy* foe = Foe(Near(1), EnemyKinds::Ant, 20);
    w.walker->PlayAttackEnemy(&Near(1));
    // The run to an enemy covers about 0.73 units in 0.37 seconds, so no blow has landed yet. The
    // close then takes 7 from 20 and leaves 13.
    engine->RunFor(0.1);
    ASSERT_EQ(foe->properties.health, 20) << "the blow lands at the run's end";
    Screen()->Close();
    EXPECT_EQ(foe->properties.health, 13) << "the battle ran at once";
    EXPECT_FALSE(FigureOf(w).animations->IsMoving());
}

// The blow belongs to the enemy it was aimed at, not to the sector. The second Ant has the same
// kind, health and place, so a hit looked up by sector would take it from 20 to 13. With the
// target gone the callback is dropped too.
TEST_F(FiguresGame, ABlowLandsOnlyOnTheFoeThatStillStandsThere) {
    ITroll& w = Stand(T::WARRIOR, Home());
    w.parameters.attack = 7;
    Enemy* foe = Foe(Near(1), EnemyKinds::Ant, 20);
    int after = 0;
    w.walker->PlayAttackEnemy(&Near(1), [&] { ++after; });
    engine->RunFor(0.1);
    // The foe is gone and another has taken its sector before the run ends.
    MapManager::Instance->walkersManager->DestroyEnemy(foe);
    Step();
    Enemy* other = Foe(Near(1), EnemyKinds::Ant, 20);
    engine->RunFor(3);
    EXPECT_EQ(other->properties.health, 20);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(FigureOf(w).animations->IsMoving()) << "it walked back";
}

// The cocoon grows from 0.1 to 2.2 at 2 a second, which takes 1.05 seconds. On death its direction
// turns to -1, and the death animation has to wait until the cocoon is gone.
TEST_F(FiguresGame, ACocoonGrowsToItsHeightAndDyingInItShedsItFirst) {
    ITroll& t = Stand(T::FINDER, Near(0));
    TrollWalkerView& v = FigureOf(t);
    t.parameters.Web();
    v.ShowCocoon();
    TrollWalkerViewCocoon& c = *v.cocoon;
    EXPECT_NEAR(c.height, 0.1f, 1e-6);
    engine->RunFor(0.5);
    EXPECT_NEAR(c.height, 0.1f + 2 * 0.5f, 0.05f) << "2 a second";
    // After 1.5 seconds in all, unchecked growth would have reached 3.1; the height is held at its
    // limit and the movement ends.
    engine->RunFor(1);
    EXPECT_FLOAT_EQ(c.height, 2.2f);
    EXPECT_FALSE(c.isMove);

    t.parameters.health = 0;
    t.parameters.Die();
    EXPECT_TRUE(c.isMove) << "the cocoon retracts first";
    EXPECT_EQ(c.dir, -1);
    EXPECT_FALSE(v.animations->death->isMove);
    EXPECT_TRUE(engine->RunUntil([&] { return v.animations->death->isMove; }, 3)) << "then the death plays";
    EXPECT_FALSE(c.IsShown());
    EXPECT_TRUE(engine->RunUntil([&] { return !v.animations->death->isMove; }, 3));
    EXPECT_EQ(t.walker->GetSector(), Map().GetCentralSector());
    EXPECT_FALSE(v.gameObject()->activeSelf()) << "hidden once dead";
}

// Crosses a webbed or free Vorlin with a figure hidden before its death or cut off during it.
// Either way the results of the death must follow without the animation: the web is cleared, the
// Vorlin is in the central sector and its walker is not shown.
TEST_F(FiguresGame, DeathEndsAlsoWhenTheFigureIsHidden) {
    const struct {
        bool web;
        bool hideMidway;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        ClearStage();
        ITroll& t = Stand(T::SCOUT, Near(3));
        TrollWalkerView& v = FigureOf(t);
        if (c.web) {
            t.parameters.Web();
            v.ShowCocoon();
            engine->RunFor(2);
        }
        if (!c.hideMidway) v.gameObject()->SetActive(false);
        t.parameters.health = 0;
        t.parameters.Die();
        // Closing must end a death begun 0.1 seconds earlier. The map is opened again before the
        // checks, so they also cover a death that would resume.
        if (c.hideMidway) {
            engine->RunFor(0.1);
            Screen()->Close();
            ScreenManager::Instance->OpenScreen(Screen());
        }
        EXPECT_FALSE(v.animations->death->isMove) << c.web << c.hideMidway;
        EXPECT_FALSE(t.parameters.isWeb);
        EXPECT_EQ(t.walker->GetSector(), Map().GetCentralSector());
        EXPECT_FALSE(t.walker->isShown);
    }
}

TEST_F(FiguresGame, AVorlinTheVillageHadHiddenFallsWhereItDiesOutsideIt) {
    // The Finder's buttons up in the village hide the Warrior there; the Warrior then stands on a
    // field without a walk, as a set-up puts it.
    ITroll& f = Stand(T::FINDER, *Map().GetCentralSector());
    ITroll& w = Stand(T::WARRIOR, *Map().GetCentralSector());
    Show(f);
    TrollWalkerView& v = FigureOf(w);
    // The case needs a Warrior that really was hidden by the selection; without this guard the
    // test could pass without meeting it.
    ASSERT_FALSE(v.isActive) << "the village's selection did not hide the Warrior";
    Sector& field = Near(2);
    w.walker->SetSector(&field);
    Screen()->UpdateView();
    Step();
    ASSERT_TRUE(v.gameObject()->activeInHierarchy()) << "shown on the field";

    w.parameters.health = 0;
    w.parameters.Die();
    // This refresh comes while the death is playing, and it must neither hide the figure nor move
    // it away from the field.
    w.UpdateView();
    Step();
    EXPECT_TRUE(v.animations->death->isMove) << "its death was cut short";
    EXPECT_TRUE(v.gameObject()->activeInHierarchy()) << "hidden as it fell";
    EXPECT_EQ(v.sector.get(), &field) << "it falls where it stood";
    EXPECT_TRUE(engine->RunUntil([&] { return !v.animations->death->isMove; }, 3));
    EXPECT_FALSE(v.gameObject()->activeSelf()) << "hidden once fallen";
    EXPECT_EQ(w.walker->GetSector(), Map().GetCentralSector());
}

TEST_F(FiguresGame, AFindFliesToItsTargetAtTwoUnitsASecond) {
    ITroll& t = Stand(T::PRINCESS, Home());
    TrollWalkerView& v = FigureOf(t);
    int landed = 0;
    const eng::Vec3 from = WorldOfView(Home()), to = WorldOfView(Near(1));
    t.walker->MoveFind(from, to, [&] { ++landed; });
    ASSERT_TRUE(v.find->isMove);
    // About 1.73 units at 2 a second gives 0.87 seconds, so the landing is expected between 0.77
    // and 0.97.
    const double seconds = (to - from).Length() / 2.0;
    engine->RunFor(seconds - 0.1);
    EXPECT_EQ(landed, 0);
    engine->RunFor(0.2);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(v.find->gameObject()->activeSelf());
    // Hidden, the figure lands it at once.
    v.gameObject()->SetActive(false);
    // No frame is run before the check, so the callback has to come from inside MoveFind.
    t.walker->MoveFind(from, to, [&] { ++landed; });
    EXPECT_EQ(landed, 2);
}

TEST_F(FiguresGame, TheRockingSwingsBetweenOneDegreeEachWayAndSettles) {
    ITroll& t = Stand(T::PRINCESS, Home());
    auto& wiggle = *FigureOf(t).animations->wiggle;
    wiggle.Play(1);
    float lo = 0, hi = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        lo = std::min(lo, wiggle.zRot);
        hi = std::max(hi, wiggle.zRot);
    }
    EXPECT_NEAR(hi, 1, 200.0f / 60);
    EXPECT_NEAR(lo, -1, 200.0f / 60);
    // Stop need not end the swing at once: isMove may stay true while the body comes upright, so
    // the test waits before reading the angle.
    wiggle.Stop();
    EXPECT_TRUE(engine->RunUntil([&] { return !wiggle.isMove; }, 1));
    EXPECT_FLOAT_EQ(FigureOf(t).gameObject()->Find("Body")->localEulerAngles().z, 0);
}

}  // namespace
}  // namespace unitstest
