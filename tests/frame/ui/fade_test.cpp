/*
 * Builds a small window in a bare engine, without the game, and checks how SmoothlyShowControl
 * fades the alpha of the window and the elements below it. The fixture creates the elements first
 * and then calls Initialize; a test starts a fade and steps the engine, since the alpha moves with
 * engine time. Callbacks from Count() raise a shared counter, which shows whether the end of a
 * fade-out was reported, dropped or repeated.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "frame/ui/SmoothlyShowControl.h"

using namespace eng;

namespace {

// A window with a sprite, a button with its picture, a text and a hidden sprite below it.
struct FrameFadeFixture : ::testing::Test {
    // Must stay first: member initializers run in order of declaration, and those below need the
    // scene.
    Engine engine;
    GameObject* window = engine.scene().CreateObject("Window");
    SpriteRenderer* sprite = window->AddComponent<SpriteRenderer>("Ui/Panel");
    Image* buttonImage = nullptr;
    Label* text = nullptr;
    SpriteRenderer* hiddenSprite = nullptr;
    SmoothlyShowControl* fade = window->AddComponent<SmoothlyShowControl>();
    int calls = 0;

    void SetUp() override {
        GameObject* button = window->CreateChild("Button");
        button->AddComponent<Button>();
        buttonImage = button->AddComponent<Image>("Ui/Button");
        text = window->CreateChild("Text")->AddComponent<Label>("Hello", 24, Color(1, 0, 0));
        GameObject* hidden = window->CreateChild("Hidden");
        hiddenSprite = hidden->AddComponent<SpriteRenderer>("Ui/Star");
        hidden->SetActive(false);
        // Called after the children exist and while one of them is inactive; the hidden sprite's
        // alpha is still expected to follow the fade.
        fade->Initialize();
    }
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
    std::vector<float> Alphas() const {
        return {sprite->color().a, buttonImage->color().a, text->color().a, hiddenSprite->color().a};
    }
    void ExpectAlphas(float a) const {
        for (float v : Alphas()) EXPECT_EQ(v, a);
    }
    // Seconds until the fade stops.
    double RunToEnd() {
        double start = engine.time();
        engine.RunUntil([&] { return !fade->isOpen && !fade->isClose; }, 5);
        return engine.time() - start;
    }
};

}  // namespace

// A full fade takes 1 / speed seconds, so speed 4 gives 0.25; the tolerance is one and a half
// frames at 60 per second. The extra second after each fade would reveal a callback that runs
// twice.
TEST_F(FrameFadeFixture, FadeStartsAtOnceAndEndsExactlyAtItsLimit) {
    struct Case {
        const char* name;
        float speed;
        bool show;
        float start, end;
        double seconds;
        int callbacks;
    };
    const Case cases[] = {
        {"show", 1, true, 0, 1, 1.0, 0},
        {"hide", 1, false, 1, 0, 1.0, 1},
        {"fast hide", 4, false, 1, 0, 0.25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        fade->speed = c.speed;
        if (c.show)
            fade->Show();
        else
            fade->Hide(Count());
        ExpectAlphas(c.start);
        double took = RunToEnd();
        EXPECT_NEAR(took, c.seconds, 1.5 / 60);
        EXPECT_EQ(fade->transparency, c.end);
        ExpectAlphas(c.end);
        engine.RunFor(1);
        EXPECT_EQ(calls, c.callbacks);
    }
    EXPECT_EQ(text->color().r, 1);
    EXPECT_EQ(text->color().g, 0) << "only the alpha changes";
}

TEST_F(FrameFadeFixture, NewHideReplacesThePendingCallback) {
    int firstCalls = 0;
    fade->Hide([&] { ++firstCalls; });
    engine.RunFor(0.5);
    fade->Hide(Count());
    ExpectAlphas(1);
    RunToEnd();
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameFadeFixture, ShowDuringFadeOutStartsFromTransparentAndDropsTheEnd) {
    fade->Hide(Count());
    engine.RunFor(0.5);
    fade->Show();
    ExpectAlphas(0);
    engine.RunFor(2);
    EXPECT_EQ(calls, 0);
    ExpectAlphas(1);
}

TEST_F(FrameFadeFixture, PlainHideRunsTheCallbackStoredEarlier) {
    fade->Hide(Count());
    RunToEnd();
    ASSERT_EQ(calls, 1);
    // Show leaves the stored callback in place, so the plain Hide below runs it a second time and
    // calls goes from 1 to 2.
    fade->Show();
    RunToEnd();
    fade->Hide();
    RunToEnd();
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameFadeFixture, CallbackMayStartTheNextFade) {
    // A callback that stores a new one while it runs.
    fade->Hide([&] {
        ++calls;
        // The control has to finish its own closing before it runs the callback, or it would wipe
        // out the fade-out started here.
        fade->Hide(Count());
    });
    ASSERT_TRUE(engine.RunUntil([&] { return calls == 1; }, 2));
    EXPECT_TRUE(fade->isClose) << "the new fade-out runs";
    ExpectAlphas(1);
    RunToEnd();
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameFadeFixture, DestroyedElementsAreSkipped) {
    // One loss is a component on the window itself, the other a whole child object; the fade must
    // still reach the elements that remain.
    Destroy(sprite);
    Destroy(text->gameObject());
    engine.Step();
    fade->Show();
    RunToEnd();
    EXPECT_EQ(buttonImage->color().a, 1);
    EXPECT_EQ(hiddenSprite->color().a, 1);
}

TEST_F(FrameFadeFixture, ResetMakesOpaqueAndCancelsAFadeOut) {
    fade->Hide(Count());
    engine.RunFor(0.5);
    fade->Reset();
    ExpectAlphas(1);
    engine.RunFor(2);
    EXPECT_EQ(calls, 0);
    ExpectAlphas(1);

    fade->Hide(Count());
    engine.RunFor(0.5);
    // Unlike Reset, Stop leaves the alpha where it was; the pending callback must not run in
    // either case.
    fade->Stop();
    float frozen = fade->transparency;
    engine.RunFor(1);
    EXPECT_EQ(sprite->color().a, frozen);
    EXPECT_EQ(calls, 0);
}
