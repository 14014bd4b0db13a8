/*
 * Runs small animation widgets in a bare engine and checks their timing, their end state and how
 * often they call back. A test puts a widget on the shared view object, sets its fields, starts
 * it, and steps the engine until the widget's own flag shows it is done. Time moves in whole
 * frames, so durations are compared with a frame or two of tolerance. Several tests then run one
 * more second to show that nothing fires or moves again.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "frame/ui/ImageChanger.h"
#include "frame/ui/ImageFlipChanger.h"
#include "frame/ui/ParticleSpeed.h"
#include "frame/ui/Shake.h"
#include "frame/ui/Shining.h"
#include "frame/ui/Turn.h"
#include "frame/ui/TurnToCenter.h"
#include "frame/ui/ViewActiveColorController.h"

using namespace eng;

namespace {

// The frame length in seconds, the unit of the timing tolerances below.
constexpr double kFrame = 1.0 / 60;

// The order of the members matters: scene is taken from engine and view is made in scene, and
// members are initialised in the order they are declared.
struct FrameWidgetFixture : ::testing::Test {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* view = scene.CreateObject("View");
    // Seconds until the condition holds.
    double RunUntil(const std::function<bool()>& done, double maxSeconds = 10) {
        double start = engine.time();
        // A timeout is recorded as a failure but does not stop the test; an ASSERT could not be
        // used in a function that returns a value.
        EXPECT_TRUE(engine.RunUntil(done, maxSeconds));
        return engine.time() - start;
    }
};

struct FrameImageChangerFixture : FrameWidgetFixture {
    SpriteRenderer* back = view->CreateChild("Back")->AddComponent<SpriteRenderer>("Weather/Clouds");
    SpriteRenderer* front = view->CreateChild("Front")->AddComponent<SpriteRenderer>("Weather/Sun");
    ImageChanger* changer = view->AddComponent<ImageChanger>();
    void SetUp() override {
        // Both renderers are handed over before Reset, so it works on the real pair: Clouds
        // behind, Sun in front.
        changer->oldSR = back;
        changer->newSR = front;
        changer->Reset();
    }
};

}  // namespace

TEST_F(FrameImageChangerFixture, CrossFadeSwapsThePicturesAndCallsBackOnce) {
    int calls = 0;
    changer->Play("Weather/Storm", [&] { ++calls; });
    // Play moves the front picture to the back at full colour and puts the new one in front fully
    // clear, so the view looks unchanged when the fade starts. Clouds is dropped.
    EXPECT_EQ(back->picture(), "Weather/Sun");
    EXPECT_EQ(front->picture(), "Weather/Storm");
    EXPECT_EQ(front->color(), Color::Clear());
    EXPECT_EQ(back->color(), Color::White());
    double took = RunUntil([&] { return !changer->isMove; });
    // The fade runs at 0.3 of the alpha per second, so from 0 to 1 it takes about 3.33 seconds.
    EXPECT_NEAR(took, 1 / 0.3, 2 * kFrame);
    EXPECT_EQ(front->color(), Color::White());
    EXPECT_EQ(back->color(), Color::Clear());
    engine.RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameImageChangerFixture, SecondPlayRestartsFromTheCurrentFrontAndOnlyItsCallbackRuns) {
    int first = 0, second = 0;
    changer->Play("Weather/Storm", [&] { ++first; });
    engine.RunFor(1);
    changer->Play("Weather/Rain", [&] { ++second; });
    // One second in, Storm is only about 0.3 visible. The second Play still moves it to the back
    // at full alpha and drops Sun, and the new callback replaces the first, which then never runs.
    EXPECT_EQ(back->picture(), "Weather/Storm");
    EXPECT_EQ(front->picture(), "Weather/Rain");
    EXPECT_EQ(front->color().a, 0);
    EXPECT_EQ(back->color().a, 1);
    RunUntil([&] { return !changer->isMove; });
    engine.RunFor(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(FrameImageChangerFixture, ChangeNowDuringACrossFadeShowsAtOnceAndTheFadeEndsNextFrame) {
    int calls = 0;
    changer->Play("Weather/Storm", [&] { ++calls; });
    engine.RunFor(1);
    changer->ChangeNow("Weather/Rain");
    EXPECT_EQ(front->picture(), "Weather/Rain");
    EXPECT_EQ(front->color(), Color::White());
    EXPECT_EQ(back->color(), Color::Clear());
    // ChangeNow sets the final colours but not the flag. The next frame finds the front already
    // full, ends the fade and makes the one callback, so the callback comes early but is not lost.
    EXPECT_TRUE(changer->isMove) << "the cross-fade is left running";
    engine.Step();
    EXPECT_FALSE(changer->isMove);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(front->color(), Color::White());
}

TEST_F(FrameWidgetFixture, FlipTakesTwoSecondsAndSwapsThePictureEdgeOn) {
    auto* badge = view->CreateChild("Badge")->AddComponent<SpriteRenderer>("Village/Level1");
    auto* flip = view->AddComponent<ImageFlipChanger>();
    flip->image = badge;
    flip->Play("Village/Level2");
    double toSwap = RunUntil([&] { return badge->picture() == "Village/Level2"; });
    // The turn goes at 90 degrees a second: one second to edge-on, where the picture changes, and
    // one more to face front again.
    EXPECT_NEAR(toSwap, 1.0, 1.5 * kFrame);
    float shownAngle = badge->gameObject()->localEulerAngles().y;
    EXPECT_GE(shownAngle, 90);
    // A frame turns the badge by 1.5 degrees, so the swap may show it at most that far past 90.
    EXPECT_LT(shownAngle, 90 + 90 * kFrame + 0.01) << "the swap happens while the badge is edge-on";
    // The angle field has already jumped to 270 while the object still shows about 90; the next
    // frame applies it. Going on from 270 to 360 brings the new picture round from the other edge,
    // not mirrored.
    EXPECT_EQ(flip->angle, 270);
    engine.Step();
    EXPECT_GT(badge->gameObject()->localEulerAngles().y, 270);
    double rest = RunUntil([&] { return !flip->isMove; });
    // The extra kFrame is the single step made by hand between the two measured parts.
    EXPECT_NEAR(toSwap + kFrame + rest, 2.0, 2 * kFrame);
    EXPECT_EQ(badge->gameObject()->localEulerAngles(), Vec3(0, 0, 0));
}

TEST_F(FrameWidgetFixture, TurnReachesItsAngleAndCallsBackOnce) {
    auto* turn = view->AddComponent<Turn>();
    int calls = 0;
    turn->StartTurn(90, 180, [&] { ++calls; });
    double took = RunUntil([&] { return !turn->isMove; });
    // 90 degrees at 180 degrees a second is half a second.
    EXPECT_NEAR(took, 0.5, 1.5 * kFrame);
    EXPECT_NEAR(view->localEulerAngles().y, 90, 0.01);
    engine.RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameWidgetFixture, ShakeReturnsExactlyToWhereItStarted) {
    const Vec3 start{1.3f, -0.7f, -10};
    view->SetLocalPosition(start);
    auto* shake = view->AddComponent<Shake>();
    shake->speed = 3;
    // The last offset is not zero, so the way back to the start has to come from the widget and
    // not from the list.
    shake->Setup({{0.1f, 0}, {-0.1f, 0.05f}, {0.05f, -0.05f}, {0, 0.02f}});
    shake->DoShake();
    engine.RunFor(0.05);
    EXPECT_NE(view->localPosition(), start);
    EXPECT_EQ(view->localPosition().z, start.z);
    RunUntil([&] { return !shake->isMove; });
    // Compared exactly: the stored start must be put back, since adding and removing offsets could
    // leave rounding errors.
    EXPECT_EQ(view->localPosition(), start);

    // Shaken again halfway: the displaced position is the new start.
    shake->DoShake();
    engine.RunFor(0.05);
    const Vec3 displaced = view->localPosition();
    ASSERT_NE(displaced, start);
    // Each DoShake takes the current position as its start. To keep the original place, wait until
    // isMove is false before shaking again.
    shake->DoShake();
    RunUntil([&] { return !shake->isMove; });
    EXPECT_EQ(view->localPosition(), displaced);
}

TEST_F(FrameWidgetFixture, ShiningStopsAtItsBrightestWhenSwitchedOffSlowly) {
    auto* sprite = view->AddComponent<SpriteRenderer>("Hud/ClockGlow");
    sprite->SetAlpha(0.5f);
    auto* shining = view->AddComponent<Shining>();
    shining->Initialize();
    shining->Shine();
    engine.RunFor(0.7);  // up, and on its way down again
    EXPECT_EQ(shining->dir, -1);
    shining->SwitchOffSlowly();
    // It was switched off on the way down, so it must climb to its maximum again before it
    // disables itself.
    RunUntil([&] { return !shining->enabled(); }, 3);
    float peak = sprite->color().a;
    EXPECT_GE(peak, shining->max);
    // The alpha is not clamped: it may pass max by up to one frame's step, speed times kFrame,
    // plus a little for rounding.
    EXPECT_LT(peak, shining->max + shining->speed * kFrame + 1e-4);
    engine.RunFor(1);
    EXPECT_EQ(sprite->color().a, peak) << "stopped";

    shining->Shine();
    engine.Step();
    EXPECT_LT(sprite->color().a, peak) << "starts again going down";
}

namespace {
// Stands in for a card and counts the calls it gets. finishedAt keeps the engine time of the last
// finish, and -1 means there was none yet.
struct FakeCard : Component, ITurnToCenterCard {
    int descriptions = 0, finishes = 0;
    double finishedAt = -1;
    void ShowDescription() override { ++descriptions; }
    void OnFinishShow() override {
        ++finishes;
        finishedAt = Engine::Current().time();
    }
};
}  // namespace

TEST_F(FrameWidgetFixture, CardShowMovesTurnsAndScalesThenReportsOnce) {
    struct Case {
        const char* name;
        Vec3 start;
        int framesToCentre;  // most frames the move may take
        double minMoveSeconds;
    };
    // 62 frames are about 1.03 seconds, so the far card must take between 0.95 and 1.03 seconds,
    // while the near one has a single frame.
    const Case cases[] = {
        {"near the centre jumps", {0.5f, 0.3f, -10}, 1, 0},
        {"far moves for about a second", {3, -4, -10}, 62, 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* cardObject = scene.CreateObject("Card");
        cardObject->SetLocalPosition(c.start);
        cardObject->SetLocalScale({0.5f, 0.5f, 1});
        auto* card = cardObject->AddComponent<FakeCard>();
        auto* show = cardObject->AddComponent<TurnToCenter>();
        show->Initialize(*card);
        // Both cases share one engine whose clock runs on, so times are measured from here.
        double start = engine.time();
        show->StartMove();
        double moved = RunUntil([&] { return !show->isMoving; }, 3);
        EXPECT_LE(moved, c.framesToCentre * kFrame + 1e-9);
        EXPECT_GE(moved, c.minMoveSeconds);
        EXPECT_EQ(cardObject->localPosition(), show->center);
        if (c.framesToCentre == 1) {
            EXPECT_TRUE(show->isTurning) << "the turn still takes its time";
            EXPECT_TRUE(show->isScaling);
        }
        // Moving, turning and scaling have separate flags and can end at different times; the
        // finish is reported after about a second even when the move took one frame.
        RunUntil([&] { return card->finishes > 0; }, 3);
        EXPECT_NEAR(card->finishedAt - start, 1.0, 2 * kFrame) << "the half-turn there and back takes a second";
        engine.RunFor(1);
        EXPECT_EQ(card->descriptions, 1);
        EXPECT_EQ(card->finishes, 1);
        EXPECT_EQ(cardObject->localEulerAngles(), Vec3(0, 0, 0));
        EXPECT_EQ(cardObject->localScale(), Vec3(1, 1, 1));
    }
}

TEST_F(FrameWidgetFixture, PassiveViewTakesTheWholePassiveColour) {
    auto* sprite = view->AddComponent<SpriteRenderer>("Hud/Clock");
    auto* image = view->CreateChild("Icon")->AddComponent<Image>("Hud/Moon");
    GameObject* hidden = view->CreateChild("Hidden");
    auto* label = hidden->AddComponent<Label>("1");
    // Hidden before Initialize, so the label shows that inactive children are coloured too.
    hidden->SetActive(false);
    auto* tint = view->AddComponent<ViewActiveColorController>();
    tint->colorPassive = Color(0.4f, 0.4f, 0.4f, 0.6f);
    tint->Initialize();
    // Passive comes first, so the return to white afterwards is a real change.
    for (bool active : {false, true}) {
        tint->Setup(active);
        tint->UpdateView();
        Color expected = active ? Color::White() : tint->colorPassive;
        EXPECT_EQ(tint->GetColor(), expected);
        EXPECT_EQ(sprite->color(), expected);
        EXPECT_EQ(image->color(), expected);
        EXPECT_EQ(label->color(), expected);
    }
}

TEST_F(FrameWidgetFixture, ParticleSpeedSetsThePlaybackSpeedOfItsEffect) {
    auto* emitter = view->AddComponent<ParticleEmitter>();
    auto* speed = view->AddComponent<ParticleSpeed>();
    // Set before Initialize, which passes the value on to the emitter on the same object.
    speed->speed = 2.5f;
    speed->Initialize();
    EXPECT_EQ(emitter->playbackSpeed(), 2.5f);
}
