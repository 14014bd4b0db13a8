// The back key closes the topmost window first; only on the bare main menu does it quit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input.h"
#include "frame/flow/GameManager.h"
#include "support/GameFixture.h"

namespace {

// Click is made public because the cases below call it through a BackKey reference from outside
// the class, where a protected member can't be reached.
class BackKey : public test::GameFixture {
public:
    using test::GameFixture::Click;
    // The key is only queued as input; the step lets the game handle it, and the wait covers the
    // fade, so a window still open afterwards was not closed.
    void Back() {
        engine->input().Key("Escape");
        engine->Step();
        engine->RunFor(1.5);  // the window's fade-out
    }
    bool Quitting() { return engine->platform().QuitRequested(); }
};

TEST_F(BackKey, ClosesTheMenusWindowsOneByOneThenQuits) {
    struct Case {
        const char* name;
        std::function<void(BackKey&)> open;
        const char* window;
    };
    const std::vector<Case> cases = {
        {"the settings", [](BackKey& t) { t.Click("Canvas/MainMenu/ButtonSettings"); }, kDifficultyDialog},
        {"the credits", [](BackKey& t) { t.Click("Canvas/MainMenu/ButtonAuthors"); }, kModalBox},
        {"the new-game difficulty dialog", [](BackKey& t) { t.Click("Canvas/MainMenu/Buttons1/ButtonNewGame"); },
         kDifficultyDialog},
    };
    Launch();
    StartToMainMenu();
    // All cases share one run, so each window must be gone and the menu bare before the next
    // opens. A press that also reached the menu would show as a quit request.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        engine->RunFor(1);
        ASSERT_TRUE(IsOpen(c.window));
        Back();
        EXPECT_FALSE(IsOpen(c.window));
        EXPECT_FALSE(Quitting());
        EXPECT_TRUE(IsOpen("Canvas/MainMenu"));
    }
    EXPECT_FALSE(GameManager::Instance->isActiveGame) << "closing the new-game dialog starts nothing";
    // The same key as in the loop, now with no window left to take it.
    Back();
    EXPECT_TRUE(Quitting()) << "the bare main menu quits";
}

TEST_F(BackKey, ClosesTheNewGameWarningAndTheGameGoesOn) {
    Launch();
    StartToNewGame();
    FinishSceneDialog();
    Click("Canvas/Interface/ButtonMenu");
    engine->RunFor(1.5);  // the level's task box, closed by the change of screen, fades out
    Click("Canvas/MainMenu/Buttons2/ButtonNewGame");
    engine->RunFor(1);
    ASSERT_TRUE(IsOpen(kModalBox)) << "the warning";
    // With a game in progress the press must only dismiss the warning: it neither quits, nor leads
    // on to the difficulty dialog, nor ends the game.
    Back();
    EXPECT_FALSE(IsOpen(kModalBox));
    EXPECT_FALSE(IsOpen(kDifficultyDialog)) << "the warning's OK was not run";
    EXPECT_FALSE(Quitting());
    EXPECT_TRUE(GameManager::Instance->isActiveGame);
}

}  // namespace
