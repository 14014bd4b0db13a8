// The desktop loop on the dummy video driver: the event that ends an idle wait is handled at once,
// and an idle screen waits instead of spinning.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/routine.h"
#include "engine/ui.h"

using namespace eng;

namespace {

// Owns an engine with a small desktop window, and supplies the idle state and the SDL events that
// the tests start from.
struct DesktopLoop : ::testing::Test {
    // Runs while the engine member is being initialised, so the driver variables are set before
    // SDL reads them.
    static EngineOptions Options() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineOptions o;
        o.backend = Backend::Desktop;
        o.width = 320;
        o.height = 180;
        return o;
    }
    Engine engine{Options()};

    // Turns until nothing is left to draw, then a few more that find nothing to do.
    void IdleSpell() {
        // Capped at five turns, so a scene that never settles fails the assertion instead of
        // hanging the test.
        for (int i = 0; i < 5 && engine.scene().dirty(); ++i) engine.DesktopTurn();
        ASSERT_FALSE(engine.scene().dirty());
        uint64_t before = engine.idleWaits();
        // Drops events left over from opening the window, so that nothing queued can end the two
        // waits counted here.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine.DesktopTurn();
        engine.DesktopTurn();
        EXPECT_EQ(engine.idleWaits(), before + 2) << "an idle screen blocks in the wait";
    }

    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(engine.graphics().window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on error.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
};

TEST_F(DesktopLoop, AClickRightAfterAnIdleSpellIsHandledInTheNextTurn) {
    auto* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* o = engine.scene().CreateObject("Button", canvas);
    // Large enough that the click in the middle of the 320 x 180 window lands on the button.
    o->AddComponent<RectTransform>(Vec2{1280, 720});
    o->AddComponent<Image>();
    int clicks = 0;
    o->AddComponent<Button>()->AddOnClick([&] { ++clicks; });
    IdleSpell();

    PushMouse(SDL_MOUSEBUTTONDOWN, 160, 90);
    PushMouse(SDL_MOUSEBUTTONUP, 160, 90);
    engine.DesktopTurn();
    EXPECT_EQ(clicks, 1) << "the press that ended the wait is part of the tap";
    // A further turn with no new input, to show that the event taken by the wait is not kept and
    // replayed.
    engine.DesktopTurn();
    EXPECT_EQ(clicks, 1) << "and it is not delivered twice";
}

TEST_F(DesktopLoop, AQuitRequestRightAfterAnIdleSpellEndsTheLoopAtOnce) {
    IdleSpell();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    engine.DesktopTurn();
    EXPECT_TRUE(engine.platform().QuitRequested()) << "the first quit request counts";
    // RunDesktop loops until a quit is requested, so calling it after a lost request would hang
    // the test.
    if (engine.platform().QuitRequested()) {
        EXPECT_EQ(engine.RunDesktop(), 0) << "the loop ends without another turn";
    }
}

struct Waiter : Component {
    bool done = false;
    Routine Run(double seconds) {
        co_await Wait(seconds);
        done = true;
    }
};

TEST_F(DesktopLoop, AnIdleWaitEndsWhenARoutineIsDue) {
    auto* w = engine.scene().CreateObject("Waiter")->AddComponent<Waiter>();
    w->StartRoutine("Run", w->Run(0.05));
    // No input arrives here, so only the routine's own 0.05 s deadline can end the wait. Thirty
    // turns bound the loop if it does not.
    for (int i = 0; i < 30 && !w->done; ++i) engine.DesktopTurn();
    EXPECT_TRUE(w->done) << "a routine's wait is kept while the loop idles";
}

}  // namespace
