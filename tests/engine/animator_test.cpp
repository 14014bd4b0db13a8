/*
 * Drives the animator frame by frame and checks which state is current, what its clip shows and
 * when the exit hooks run. Parameters set on the animator take effect at the next engine step,
 * whereas Play and Stop act at once, and several tests depend on that difference. Time advances by
 * 1/60 s a step, so clip lengths translate into step counts. Frames and colours go to the object's
 * sprite, or to its UI component when it has no sprite.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/ui.h"

using namespace eng;

namespace {

// One object with a sprite and an animator. The members are built in the order they are declared,
// so the engine must come first and the object before its components.
struct AnimatorFixture : ::testing::Test {
    Engine engine;
    GameObject* obj = engine.scene().CreateObject("View");
    SpriteRenderer* sprite = obj->AddComponent<SpriteRenderer>();
    Animator* anim = obj->AddComponent<Animator>();
    // The log is shared by the whole program, so a line left by an earlier test could satisfy
    // Log::Contains.
    void SetUp() override { Log::Clear(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    // A clip that plays for `seconds` without showing anything.
    static Clip Timed(float seconds, bool loop = false) { return Clip().Loop(loop).ScaleKey(seconds, {1, 1, 1}); }
};

}  // namespace

TEST_F(AnimatorFixture, StateParameterSelectsTheViewState) {
    anim->AddStateForValue("state", 0, "Idle", Timed(1, true));
    anim->AddStateForValue("state", 1, "Walk", Timed(1, true));
    anim->AddStateForValue("state", 3, "Attack", Timed(0.2f));
    EXPECT_EQ(anim->CurrentState(), "Idle") << "the first state is the default";
    const std::pair<int, const char*> cases[] = {
        {1, "Walk"}, {0, "Idle"}, {3, "Attack"}, {2, "Attack"} /* no state for 2: nothing moves */, {1, "Walk"},
    };
    for (auto [value, expected] : cases) {
        anim->SetInteger("state", value);
        engine.Step();
        EXPECT_EQ(anim->CurrentState(), expected) << "state " << value;
    }
    EXPECT_EQ(anim->GetInteger("state"), 1);
    EXPECT_EQ(anim->GetInteger("never set"), 0);
    EXPECT_FALSE(anim->GetBool("never set"));
}

TEST_F(AnimatorFixture, TransitionConditionsOnParameters) {
    for (const char* s : {"Rest", "Tired", "Angry", "Calm"}) anim->AddState(s, Timed(1, true));
    anim->AddTransition("Rest", "Tired").WhenGreater("steps", 4).WhenTrue("long");
    anim->AddTransition("Rest", "Angry").WhenLess("steps", 0).WhenFalse("long");
    anim->AddTransition("Tired", "Rest").WhenEquals("steps", 0);
    anim->AddTransition("Angry", "Calm").WhenNotEquals("steps", -1);
    anim->AddTransition("Calm", "Rest").WhenTrue("long");
    struct Case {
        int steps;
        bool longWalk;
        const char* expected;
    };
    // The rows run in sequence, each starting from the state the previous one left. Conditions on
    // one transition must all hold: 5 steps alone keep Rest, and 5 with "long" set lead to Tired.
    // The values also stop a second move in the same frame: at {2, true} Calm goes to Rest, and
    // Rest stays because 2 is not greater than 4.
    const Case cases[] = {
        {0, false, "Rest"}, {5, false, "Rest"}, {5, true, "Tired"}, {0, true, "Rest"},
        {-1, false, "Angry"}, {2, false, "Calm"}, {2, true, "Rest"},
    };
    for (const Case& c : cases) {
        anim->SetInteger("steps", c.steps);
        anim->SetBool("long", c.longWalk);
        engine.Step();
        EXPECT_EQ(anim->CurrentState(), c.expected) << "steps " << c.steps << " long " << c.longWalk;
    }
}

TEST_F(AnimatorFixture, ExitHooksRunOncePerLeavingAlsoThroughPlayAndStop) {
    anim->AddStateForValue("state", 0, "Idle", Timed(0.5f, true));
    anim->AddStateForValue("state", 1, "Walk", Timed(0.5f, true));
    int walkExits = 0, idleExits = 0;
    anim->OnStateExit("Walk", [&] { ++walkExits; });
    anim->OnStateExit("Idle", [&] { ++idleExits; });

    Steps(3);
    EXPECT_EQ(idleExits, 0) << "staying in a state is not leaving it";
    anim->SetInteger("state", 1);
    // 90 steps are 1.5 s, three rounds of the 0.5 s clip.
    Steps(90);  // the walk loops several times: loops are not exits
    EXPECT_EQ(idleExits, 1);
    EXPECT_EQ(walkExits, 0);
    anim->SetInteger("state", 0);
    engine.Step();
    EXPECT_EQ(walkExits, 1);

    // No engine step follows, so the count below can only come from Play itself.
    anim->Play("Walk");
    EXPECT_EQ(idleExits, 2) << "Play leaves the state at once";
    anim->Play("Walk");
    EXPECT_EQ(walkExits, 2) << "replaying a state leaves it too";
    anim->SetInteger("state", 1);
    anim->Stop();
    EXPECT_EQ(walkExits, 3);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->CurrentState(), "");
    // The parameter still says 1, but after Stop it no longer moves the animator, and neither hook
    // runs again.
    Steps(5);
    EXPECT_EQ(walkExits, 3) << "a stopped animator holds still";
    EXPECT_EQ(idleExits, 2);
}

TEST_F(AnimatorFixture, EmptyClipEndsInTheFrameItIsEntered) {
    anim->AddState("Idle", Timed(1, true));
    anim->AddState("Hit", Clip());
    anim->AddState("Done", Timed(1));
    anim->AddTransition("Idle", "Hit").WhenEquals("state", 5);
    anim->AddTransition("Hit", "Done").AtClipEnd();
    int hitExits = 0;
    anim->OnStateExit("Hit", [&] { ++hitExits; });

    engine.Step();
    anim->SetInteger("state", 5);
    // A single step goes from Idle through Hit to Done: the empty clip is at its end on entry, so
    // its AtClipEnd transition fires in the same frame.
    engine.Step();
    EXPECT_EQ(hitExits, 1);
    EXPECT_EQ(anim->CurrentState(), "Done");

    anim->Play("Hit");
    EXPECT_FALSE(anim->IsPlaying()) << "an empty clip is over as soon as it starts";
    // An empty clip counts as fully played, so code that waits for 1 also works for a clip of no
    // length.
    EXPECT_EQ(anim->NormalizedTime(), 1.0f);
    // Play entered Hit but did not follow its transition; that waits for this step.
    engine.Step();
    EXPECT_EQ(hitExits, 2);
    EXPECT_EQ(anim->CurrentState(), "Done");
}

TEST_F(AnimatorFixture, EmptyStatesFeedingEachOtherAreCutWithAWarning) {
    anim->AddState("A", Clip());
    anim->AddState("B", Clip());
    anim->AddTransition("A", "B").AtClipEnd();
    anim->AddTransition("B", "A").AtClipEnd();
    int exits = 0;
    anim->OnStateExit("A", [&] { ++exits; });
    anim->OnStateExit("B", [&] { ++exits; });
    engine.Step();
    // Each change leaves either A or B, and both hooks add to one counter, so the exits equal the
    // number of changes allowed in a frame.
    EXPECT_EQ(exits, Animator::kMaxTransitionsPerAnimate);
    EXPECT_TRUE(Log::Contains("state changes in one frame"));
    engine.Step();
    EXPECT_EQ(exits, 2 * Animator::kMaxTransitionsPerAnimate) << "each frame is cut again, the game goes on";
}

TEST_F(AnimatorFixture, FrameClipShowsThePictureOfTheTime) {
    anim->AddState("Once", Clip::Frames({"Fx/A", "Fx/B", "Fx/C"}, 0.1f));
    anim->AddState("Loop", Clip::Frames({"Fx/A", "Fx/B", "Fx/C"}, 0.1f, true));
    struct Case {
        const char* state;
        int steps;  // of 1/60 s
        const char* picture;
        bool playing;
    };
    // Each picture lasts 0.1 s, or 6 steps, so B starts at step 6, C at 12 and the clip ends at
    // 18, where "Once" keeps its last picture. "Loop" is back at A by then; step 25 is 7 into the
    // second round, hence B. Step 540 is exactly thirty rounds, where a clock running slightly
    // short would still show C.
    const Case cases[] = {
        {"Once", 0, "Fx/A", true},  {"Once", 5, "Fx/A", true},  {"Once", 6, "Fx/B", true},
        {"Once", 11, "Fx/B", true}, {"Once", 12, "Fx/C", true}, {"Once", 17, "Fx/C", true},
        {"Once", 18, "Fx/C", false}, {"Once", 60, "Fx/C", false}, {"Loop", 18, "Fx/A", true},
        {"Loop", 25, "Fx/B", true}, {"Loop", 540, "Fx/A", true},
    };
    for (const Case& c : cases) {
        // Restarts the clip, so every row counts from 0. The rows with 0 steps need Play to show
        // the first picture by itself.
        anim->Play(c.state);
        Steps(c.steps);
        EXPECT_EQ(sprite->picture(), c.picture) << c.state << " after " << c.steps << " steps";
        EXPECT_EQ(anim->IsPlaying(), c.playing) << c.state << " after " << c.steps << " steps";
    }

    // Without a sprite, frames go to the object's Image.
    GameObject* icon = engine.scene().CreateObject("Icon");
    auto* image = icon->AddComponent<Image>();
    auto* iconAnim = icon->AddComponent<Animator>();
    iconAnim->AddState("Blink", Clip::Frames({"Ui/On", "Ui/Off"}, 0.25f, true));
    engine.Step();
    EXPECT_EQ(image->picture(), "Ui/On");
    engine.RunFor(0.25);
    EXPECT_EQ(image->picture(), "Ui/Off");
}

TEST_F(AnimatorFixture, SpeedsScaleTheClipTime) {
    struct Case {
        float animatorSpeed;
        float stateSpeed;
        int stepsToEnd;  // a 1 s clip at 60 steps a second
    };
    // The two speeds multiply, so the steps to the end are 60 / (animator speed x state speed): 2
    // x 0.5 gives 60 again, and 0.5 x 1 gives 120.
    const Case cases[] = {{1, 1, 60}, {2, 1, 30}, {1, 2, 30}, {2, 0.5f, 60}, {0.5f, 1, 120}};
    for (const Case& c : cases) {
        Animator* a = engine.scene().CreateObject("Runner")->AddComponent<Animator>();
        a->speed = c.animatorSpeed;
        a->AddState("Run", Timed(1), c.stateSpeed);
        Steps(c.stepsToEnd - 1);
        EXPECT_TRUE(a->IsPlaying()) << c.animatorSpeed << " x " << c.stateSpeed;
        // One step before the end the clip stands at (n - 1) / n, for example 59/60, and the next
        // step must finish it exactly.
        EXPECT_NEAR(a->NormalizedTime(), (c.stepsToEnd - 1) / float(c.stepsToEnd), 1e-4);
        engine.Step();
        EXPECT_FALSE(a->IsPlaying()) << c.animatorSpeed << " x " << c.stateSpeed;
        EXPECT_EQ(a->NormalizedTime(), 1.0f);
    }
    anim->speed = 0;
    anim->AddState("Still", Timed(1));
    Steps(30);
    EXPECT_EQ(anim->NormalizedTime(), 0.0f) << "speed 0 holds the clip";
}

TEST_F(AnimatorFixture, TweenReachesItsEndValuesExactly) {
    // Uneven values, so that the exact comparisons at the end hold when the last key itself is
    // applied, not merely a sum that comes close to it.
    const Vec3 endPos{1.3f, -2.7f, 0.1f}, endAngles{0, 0, 97.3f}, endScale{0.3f, 0.7f, 1};
    const Color endColor = Color::Hex(0x3a7bd5, 0.15f);
    Clip tween;
    tween.PositionKey(0, {0, 0, 0}).PositionKey(0.35f, endPos);
    tween.EulerKey(0, {0, 0, 0}).EulerKey(0.2f, endAngles);
    tween.ScaleKey(0, {1, 1, 1}).ScaleKey(0.3f, endScale);
    tween.ColorKey(0, Color::White()).ColorKey(0.1f, Color::White()).ColorKey(0.35f, endColor);
    // The length is that of the longest track; the rotation ends earlier, at 0.2 s, and then
    // holds.
    EXPECT_FLOAT_EQ(tween.Length(), 0.35f);
    anim->AddState("Move", tween);

    engine.RunFor(0.05);  // inside the tracks: values between the keys
    EXPECT_NEAR(obj->localPosition().x, 1.3f * (0.05f / 0.35f), 1e-3);
    // The rotation runs on its own keys: 0.05 s of 0.2 s is a quarter of the way, about 24.3
    // degrees, while the position is only a seventh of its way.
    EXPECT_NEAR(obj->localEulerAngles().z, 97.3f * 0.25f, 1e-2);
    EXPECT_EQ(sprite->color(), Color::White()) << "a flat stretch of keys holds its value";
    // Runs well past the end, to show that the final values are reached and then kept.
    engine.RunFor(1);
    EXPECT_EQ(obj->localPosition(), endPos);
    EXPECT_EQ(obj->localEulerAngles(), endAngles);
    EXPECT_EQ(obj->localScale(), endScale);
    EXPECT_EQ(sprite->color(), endColor);

    // Colour goes to a UiElement when there is no sprite.
    GameObject* label = engine.scene().CreateObject("Label");
    auto* text = label->AddComponent<Label>("7");
    label->AddComponent<Animator>()->AddState("Fade", Clip().ColorKey(0, Color::White()).ColorKey(0.5f, Color::Clear()));
    engine.RunFor(1);
    EXPECT_EQ(text->color(), Color::Clear());
}

TEST_F(AnimatorFixture, ThrowingExitHookIsLoggedAndAnimationGoesOn) {
    anim->AddStateForValue("state", 0, "Idle", Timed(1, true));
    anim->AddStateForValue("state", 1, "Walk", Clip::Frames({"W/1", "W/2"}, 0.1f, true));
    int later = 0;
    anim->OnStateExit("Idle", [] { throw std::runtime_error("hook failed"); });
    // Registered after the throwing hook on the same state, so it would be skipped if the
    // exception ended the round of hooks.
    anim->OnStateExit("Idle", [&] { ++later; });
    anim->SetInteger("state", 1);
    engine.Step();
    EXPECT_TRUE(Log::Contains("exit of animation state 'Idle' on View"));
    EXPECT_TRUE(Log::Contains("hook failed"));
    EXPECT_EQ(later, 1) << "the other hooks still run";
    EXPECT_EQ(anim->CurrentState(), "Walk");
    // Moves Walk on to its second picture, which shows that the clip really plays after the failed
    // hook.
    engine.RunFor(0.1);
    EXPECT_EQ(sprite->picture(), "W/2");
}

TEST_F(AnimatorFixture, HookThatPlaysAnotherStateWins) {
    anim->AddState("A", Timed(1, true));
    anim->AddState("B", Timed(1, true));
    anim->AddState("C", Timed(1, true));
    anim->AddTransition("A", "B").WhenTrue("go");
    int bExits = 0;
    // Runs while the animator is in the middle of changing from A to B. The change to B is still
    // completed, so B's exit hook runs as well, and C is the state left at the end of the frame.
    anim->OnStateExit("A", [&] { anim->Play("C"); });
    anim->OnStateExit("B", [&] { ++bExits; });
    anim->SetBool("go", true);
    engine.Step();
    EXPECT_EQ(anim->CurrentState(), "C");
    EXPECT_EQ(bExits, 1) << "B was entered, then left for C";
}
