/*
 * Exercises coroutine routines owned by components: timed waits, waiting on another routine,
 * conditions, stopping and exceptions. A routine body is made by calling a component's method and
 * handed to StartRoutine, after which the engine's frames resume it. The bodies leave their traces
 * in fields of the component, which the tests read once simulated time has passed. The scheduler's
 * count shows whether a routine that ended or was stopped has also been let go.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"

using namespace eng;

namespace {

struct Owner : Component {
    // Holds resume times from the waiting routines, and plain tokens such as −1 or 1 from those
    // that only record how far they got.
    std::vector<double> marks;
    int finished = 0;
    Routine WaitTwice(double a, double b) {
        co_await Wait(a);
        marks.push_back(Engine::Current().time());
        co_await Wait(b);
        marks.push_back(Engine::Current().time());
        ++finished;
    }
    Routine Child() {
        co_await Wait(0.5);
        marks.push_back(Engine::Current().time());
    }
    Routine Parent() {
        co_await Child();
        // The token must land behind the child's time, which shows that the parent did not go on
        // before the child's 0.5 s were over.
        marks.push_back(-1);
        co_await NextFrame();
        ++finished;
    }
    Routine StopsItself() {
        co_await NextFrame();
        // Stopping does not cut the running body short: it carries on to its next co_await, so 1
        // is recorded, and is not resumed after that.
        StopAllRoutines();
        marks.push_back(1);
        co_await NextFrame();
        marks.push_back(2);  // never reached
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom in routine");
    }
};

struct Fixture : ::testing::Test {
    Engine engine;
    Owner* owner = nullptr;
    void SetUp() override { owner = engine.scene().CreateObject("Owner")->AddComponent<Owner>(); }
};

}  // namespace

TEST_F(Fixture, RoutinesWaitExactlyTheSimulatedTime) {
    double start = engine.time();
    owner->StartRoutine("w", owner->WaitTwice(0.2, 1.0));
    engine.RunFor(2);
    ASSERT_EQ(owner->marks.size(), 2u);
    const double step = engine.options().fixedStep;
    // A wait may end late by less than one step but not early; the 1e-9 forgives rounding in the
    // sums of time.
    EXPECT_GE(owner->marks[0] - start, 0.2 - 1e-9);
    EXPECT_LT(owner->marks[0] - start, 0.2 + step);
    EXPECT_GE(owner->marks[1] - owner->marks[0], 1.0 - 1e-9);
    EXPECT_LT(owner->marks[1] - owner->marks[0], 1.0 + step);
    EXPECT_EQ(owner->finished, 1);
    EXPECT_EQ(engine.scheduler().Count(), 0u);
}

TEST_F(Fixture, AwaitedRoutineRunsToItsEndFirst) {
    owner->StartRoutine("p", owner->Parent());
    engine.RunFor(1);
    ASSERT_EQ(owner->marks.size(), 2u);
    EXPECT_EQ(owner->marks[1], -1);
    EXPECT_EQ(owner->finished, 1);
}

TEST_F(Fixture, StopByNameAndFromInside) {
    owner->StartRoutine("a", owner->WaitTwice(0.1, 0.1));
    owner->StartRoutine("b", owner->StopsItself());
    EXPECT_TRUE(owner->IsRoutineRunning("a"));
    // Stopped before its first 0.1 s wait ends, so it leaves no mark and the list holds just the 1
    // from the other routine.
    owner->StopRoutine("a");
    EXPECT_FALSE(owner->IsRoutineRunning("a"));
    engine.RunFor(1);
    EXPECT_EQ(owner->marks, std::vector<double>{1});
    EXPECT_EQ(engine.scheduler().Count(), 0u);
}

TEST_F(Fixture, RoutinesStopWithTheirOwner) {
    owner->StartRoutine("a", owner->WaitTwice(0.1, 0.1));
    owner->gameObject()->SetActive(false);
    // Deactivating the object stops its routines at once, without a frame; destroying it below is
    // queued, so there the count is read after running.
    EXPECT_EQ(engine.scheduler().Count(), 0u);
    owner->gameObject()->SetActive(true);
    owner->StartRoutine("a", owner->WaitTwice(0.1, 0.1));
    Destroy(owner->gameObject());
    engine.RunFor(1);
    EXPECT_EQ(engine.scheduler().Count(), 0u);
}

TEST_F(Fixture, ConditionIsCheckedFromTheNextFrame) {
    bool flag = true;
    int resumed = 0;
    struct C : Component {
        Routine R(bool* f, int* r) {
            // Already true when the routine starts, yet the body must not pass this point before
            // the next frame.
            co_await Until([f] { return *f; });
            ++*r;
        }
    };
    auto* c = owner->gameObject()->AddComponent<C>();
    c->StartRoutine(c->R(&flag, &resumed));
    EXPECT_EQ(resumed, 0);
    engine.Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(Fixture, ExceptionInRoutineIsLoggedAndGameGoesOn) {
    Log::Clear();
    owner->StartRoutine("t", owner->Throws());
    // Shares its owner with the failing routine and must still run to its end.
    owner->StartRoutine("w", owner->WaitTwice(0.1, 0.1));
    engine.RunFor(1);
    EXPECT_TRUE(Log::Contains("boom in routine"));
    EXPECT_TRUE(Log::Contains("routine 't' of Owner"));
    EXPECT_EQ(owner->finished, 1);
}

namespace {

// A loader-like pair: a chain of waits, each step starting a helper whose own waits count from
// where the chain stands.
struct Chain : Component {
    int steps = 0, helpers = 0;
    // Negative while the chain is running; the frame loop in the test relies on this to know when
    // to stop.
    double end = -1;
    Routine Helper(double seconds) {
        co_await Wait(seconds);
        ++helpers;
    }
    Routine Run(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            // The helper starts just before the chain's own wait of equal length, so both are due
            // at the same game time.
            StartRoutine("Helper", Helper(seconds));
            co_await Wait(seconds);
            ++steps;
        }
        // Lets the last helper count itself before the end time is taken.
        co_await Until([this] { return helpers == steps; });
        end = Engine::Current().time();
    }
};

}  // namespace

TEST(RoutineClock, AChainOfWaitsTakesItsSumOfGameTimeWhateverTheFrames) {
    struct Case {
        const char* what;
        std::vector<double> frames;  // repeated until the chain ends
        double within;               // the most it may run over the sum
    };
    // At 60 frames a second 0.125 s is 7.5 frames. Rounding each wait up to 8 would take 40 × 8 /
    // 60 = 5.33 s, well over the one frame allowed beyond 5 s.
    for (const Case& c : {Case{"fixed steps that do not divide the waits", {1.0 / 60}, 1.0 / 60 + 1e-6},
                          Case{"uneven desktop frames", {0.016, 0.021, 0.07, 0.013, 0.033}, 0.07 + 1e-6}}) {
        Engine engine;
        auto* chain = engine.scene().CreateObject("Chain")->AddComponent<Chain>();
        // 40 waits of 0.125 s: 5 s of game time; ending each on its frame boundary ran far over.
        chain->StartRoutine("Run", chain->Run(40, 0.125));
        // The 10 s limit ends the loop even if the chain never finishes; the frame lengths are
        // used in rotation.
        for (size_t i = 0; chain->end < 0 && engine.time() < 10; ++i) engine.Frame(c.frames[i % c.frames.size()]);
        EXPECT_EQ(chain->steps, 40) << c.what;
        EXPECT_EQ(chain->helpers, 40) << c.what;
        EXPECT_GE(chain->end, 5.0 - 1e-9) << c.what << ": no wait ends early";
        EXPECT_LE(chain->end, 5.0 + c.within) << c.what;
    }
}
