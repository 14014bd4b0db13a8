/*
 * Checks what a Vorlin's arrival on a sector and a blow's answer do to it, with dice and walking
 * time both under the test's control. The fixture swaps the engine's random source for a scripted
 * one, so a test queues its rolls before a move and sees afterwards whether they were used up.
 * With no figure on the walker, the arrival step has run by the time GoToSector returns. A stub
 * figure on a scene object instead holds the arrival callback in a routine until the engine clock
 * is run far enough.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "UnitsWorld.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "enemies/Enemy.h"
#include "map/MapManager.h"
#include "units/WalkersManager.h"

namespace {

// Every integer draw from a script, then 99.
struct ScriptedInts : eng::RandomSource {
    std::deque<int> ints;
    // The asked range is ignored, so a script must hold values that fit the draw. The 99 of an
    // empty script lies above every freezing roll in these tests, so an unscripted ice test leaves
    // the Vorlin unfrozen.
    int NextInt(int, int) override {
        if (ints.empty()) return 99;
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    // A constant, so float draws never use up the scripted integers.
    float NextUnit() override { return 1.0f; }
};

// A figure whose walk takes `seconds` of the engine clock.
class ClockFigure : public eng::Component, public ITrollFigure {
public:
    float seconds = 0.5f;
    int walks = 0;
    void WalkToStartPosition(std::function<void()> arrived) override {
        ++walks;
        StartRoutine("walk", Walk(seconds, std::move(arrived)));
    }

private:
    // The callback is taken by value: it then lives in the coroutine's frame and is still there
    // after WalkToStartPosition has returned.
    static eng::Routine Walk(float s, std::function<void()> arrived) {
        co_await eng::Wait(s);
        arrived();
    }
};

// A figure whose walk back after a blow takes a long stretch of the engine clock.
class SlowBackFigure : public eng::Component, public ITrollFigure {
public:
    int walksBack = 0;
    // Only the walk back is slow here; this one arrives within the call.
    void WalkToStartPosition(std::function<void()> arrived) override { arrived(); }
    void WalkBack(std::function<void()> arrived) override {
        ++walksBack;
        StartRoutine("back", Back(std::move(arrived)));
    }

private:
    static eng::Routine Back(std::function<void()> arrived) {
        co_await eng::Wait(10);
        arrived();
    }
};

class VorlinWalker : public unitstest::UnitsWorld {
protected:
    // Not owned: the engine's random holds the source, so this is valid only until another source
    // is set.
    ScriptedInts* draws = nullptr;
    void SetUp() override {
        UnitsWorld::SetUp();
        auto source = std::make_unique<ScriptedInts>();
        // Taken before the move below, which leaves `source` empty.
        draws = source.get();
        engine.gameRandom().SetSource(std::move(source));
    }
    // Sets the surface explicitly, so the ice test depends on the case and not on the map's own
    // terrain. The default, forest, draws no roll.
    Sector& Ground(int x, int y, SurfaceTypes surface = SurfaceTypes::Forest) {
        Sector& s = At(x, y);
        s.surface.surfaceType = surface;
        return s;
    }
};

}  // namespace

TEST_F(VorlinWalker, TheArrivalStepWebsPoisonsAndOtherwiseTestsTheIce) {
    ITroll& s = Scout();
    // A web catches a Vorlin without the coat, is removed, and spares the ice test.
    Sector& webbed = Ground(6, 5, SurfaceTypes::Snow);
    webbed.walkPlace->Web();
    s.walker->GoToSector(&webbed);
    EXPECT_TRUE(s.parameters.isWeb);
    EXPECT_EQ(s.parameters.power, 0);
    EXPECT_FALSE(webbed.walkPlace->isWeb);
    EXPECT_EQ(draws->ints.size(), 0u);
    EXPECT_FALSE(s.parameters.isFrozen) << "no ice test on the arrival that webbed it";
    EXPECT_EQ(webbed.walkPlace->walker.get(), s.walker.get()) << "the occupancy changed at once";

    // A poisoned sector poisons, is cleared, and takes every step.
    ITroll& w = Warrior();
    w.SetLevel(2);
    // Health 4 and three steps tell the two losses apart: the poisoned arrival costs one health (4
    // to 3) but all the steps (3 to 0).
    w.parameters.health = 4;
    w.parameters.power = 3;
    Sector& poisoned = Ground(5, 5);
    poisoned.walkPlace->Poison();
    w.walker->GoToSector(&poisoned);
    EXPECT_TRUE(w.parameters.isPoisoned);
    EXPECT_FALSE(poisoned.walkPlace->isPoison);
    EXPECT_EQ(w.parameters.power, 0);
    EXPECT_EQ(w.parameters.health, 3);

    // The coat walks through webs and never freezes.
    ITroll& f = Finder();
    Give(f, FindKinds::WinterSpiderCoat);
    EXPECT_TRUE(f.IsWebRunner());
    Sector& snowWeb = Ground(7, 5, SurfaceTypes::Snow);
    snowWeb.walkPlace->Web();
    // A roll of 0 freezes at any difficulty, so staying unfrozen is the coat's doing and not luck.
    draws->ints = {0};
    f.walker->GoToSector(&snowWeb);
    EXPECT_FALSE(f.parameters.isWeb);
    EXPECT_FALSE(f.parameters.isFrozen);
    EXPECT_TRUE(snowWeb.walkPlace->isWeb) << "the web stays for the next";

    // Arriving with no health is the death.
    ITroll& p = Princess();
    // Set directly, without Die(), so the death checked below can only come from the arrival step.
    p.parameters.health = 0;
    p.walker->GoToSector(&Ground(5, 4));
    EXPECT_TRUE(p.parameters.isDead);
    EXPECT_TRUE(p.walker->IsAtVillage());
    EXPECT_FALSE(p.walker->isShown);
}

// A roll below the difficulty's chance freezes: 5 on Easy, 10 on Norm, 15 on Hard. The cases sit
// on both sides of each limit, so on Easy 4 freezes and 5 does not. The forest case has a roll of
// 0, which would freeze if it were drawn at all.
TEST_F(VorlinWalker, SnowFreezesWithTheDifficultysChance) {
    struct Case {
        DifKinds dif;
        int roll;
        SurfaceTypes surface;
        bool frozen;
    };
    const Case cases[] = {
        {DifKinds::Easy, 4, SurfaceTypes::Snow, true},     {DifKinds::Easy, 5, SurfaceTypes::Snow, false},
        {DifKinds::Norm, 9, SurfaceTypes::Snow, true},     {DifKinds::Norm, 10, SurfaceTypes::Snow, false},
        {DifKinds::Hard, 14, SurfaceTypes::SnowAfterCataclysm, true},
        {DifKinds::Hard, 15, SurfaceTypes::Snow, false},   {DifKinds::Hard, 0, SurfaceTypes::Forest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.dif)) + " roll " + std::to_string(c.roll));
        DifficultManager::Instance->Select(c.dif);
        // Each case needs a fresh Warrior: the first one freezes it and the second expects it
        // unfrozen. The Warrior is looked up after this for the same reason.
        trolls->SetupBaseTrolls();
        ITroll& w = Warrior();
        w.parameters.power = 2;
        draws->ints = {c.roll};
        w.walker->GoToSector(&Ground(6, 5, c.surface));
        EXPECT_EQ(w.parameters.isFrozen, c.frozen);
        EXPECT_EQ(w.parameters.power, c.frozen ? 0 : 2);
        // The script holds one roll, so an empty queue means it was drawn; on forest it must still
        // be there.
        EXPECT_EQ(draws->ints.empty(), c.surface != SurfaceTypes::Forest) << "one draw per snowy arrival";
    }
}

TEST_F(VorlinWalker, AFiguresWalkRunsTheArrivalWhenTheClockEndsIt) {
    ITroll& s = Scout();
    eng::GameObject* o = engine.scene().CreateObject("ScoutFigure");
    auto* figure = o->AddComponent<ClockFigure>();
    s.walker->figure = eng::Handle<ITrollFigure>(figure, *figure);
    Sector& target = Ground(6, 5);
    target.walkPlace->Poison();
    s.walker->GoToSector(&target);
    EXPECT_EQ(target.walkPlace->walker.get(), s.walker.get()) << "others see it there at once";
    EXPECT_FALSE(s.parameters.isPoisoned) << "not before the walk ends";
    // 0.3 of the walk's 0.5 seconds: the sector is already occupied, but its poison has not yet
    // acted.
    engine.RunFor(0.3f);
    EXPECT_FALSE(s.parameters.isPoisoned);
    EXPECT_TRUE(engine.RunUntil([&] { return s.parameters.isPoisoned; }, 2.0f));
    EXPECT_EQ(figure->walks, 1);

    // A walk that ends after the Vorlin was put elsewhere does nothing.
    Sector& second = Ground(5, 5);
    second.walkPlace->Poison();
    // Cleared so that a second poisoning would show.
    s.parameters.isPoisoned = false;
    s.walker->GoToSector(&second);
    // The routine belongs to the component, so the walk started above goes on and still calls its
    // arrival once the Vorlin stands elsewhere.
    s.walker->figure = nullptr;
    s.SetupPosition(&Ground(7, 5));
    // Longer than the 0.5 second walk, so the late arrival has been called by the time of the
    // checks.
    engine.RunFor(1.0f);
    EXPECT_FALSE(s.parameters.isPoisoned);
    EXPECT_TRUE(second.walkPlace->isPoison);
}

// A Vorlin whose answer to a blow leaves it no health dies as the blow lands: the enemies' turn
// may hand back, and the game be saved, long before its figure would have walked back.
TEST_F(VorlinWalker, AnAnswerThatTakesTheLastHealthKillsAtOnceNotAfterTheWalkBack) {
    ITroll& f = Finder();
    eng::GameObject* o = engine.scene().CreateObject("FinderFigure");
    auto* figure = o->AddComponent<SlowBackFigure>();
    f.walker->figure = eng::Handle<ITrollFigure>(figure, *figure);
    Sector& own = Ground(6, 5);
    f.SetupPosition(&own);
    f.parameters.power = 2;
    Sector& theirs = Ground(6, 4);
    Enemy* scorpion = MapManager::Instance->walkersManager->CreateEnemy(&theirs, EnemyKinds::Scorpion);
    ASSERT_NE(scorpion, nullptr);
    // The test's precondition: the blow must exceed defence and health together, or the Finder
    // would survive and walk back.
    ASSERT_GT(scorpion->walker.GetAttack(), f.parameters.defend + f.parameters.health) << "the scorpion's blow is deadly";

    auto* trolls = static_cast<TrollWalker*>(f.walker.get());
    // Called directly to skip the run up to the foe, so what follows comes from the exchange of
    // blows alone.
    trolls->FinishAttackEnemy(&theirs);
    EXPECT_TRUE(f.parameters.isDead) << "dead when the blow lands";
    EXPECT_TRUE(f.walker->IsAtVillage());
    EXPECT_EQ(own.walkPlace->walker.get(), nullptr);
    EXPECT_EQ(f.parameters.power, 0);
    EXPECT_EQ(figure->walksBack, 0) << "no walk back for the dead";

    // A blow it survives still walks back, and the arrival finds nothing to do.
    ITroll& w = Warrior();
    // Level 4 at full health lets the Warrior outlive the answer that killed the Finder.
    w.SetLevel(4);
    w.parameters.health = w.parameters.healthMax;
    eng::GameObject* o2 = engine.scene().CreateObject("WarriorFigure");
    auto* figure2 = o2->AddComponent<SlowBackFigure>();
    w.walker->figure = eng::Handle<ITrollFigure>(figure2, *figure2);
    // The sector is free again, as the Finder's death emptied it.
    w.SetupPosition(&own);
    static_cast<TrollWalker*>(w.walker.get())->FinishAttackEnemy(&theirs);
    EXPECT_EQ(figure2->walksBack, 1);
    // Past the 10 second walk back, so its arrival callback has run and must not kill the
    // survivor.
    engine.RunFor(11);
    EXPECT_FALSE(w.parameters.isDead);
}
