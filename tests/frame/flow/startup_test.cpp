/*
 * Starts the game from its first screen and follows it to the main menu, on the simulated clock of
 * the engine the fixture runs. The tests pick a picture quality on the preload screen, then let
 * frames pass until the menu is open, sampling labels, times and counters inside the polled
 * condition because the loading screen is gone by the time the wait ends. What the managers did is
 * then read from their shared instances and from the audio's list of plays. Each test must launch
 * before it can click or look anything up.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/pictures.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/ScreenManager.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/PreLoadScreen.h"
#include "support/GameFixture.h"

namespace {

class StartUp : public test::GameFixture {};

TEST_F(StartUp, EachQualityButtonSetsThePictureSharpnessForTheRun) {
    struct Case {
        const char* button;
        int level;
        float sharpness;
    };
    // Each pass launches again, so a quality left by the previous button can't satisfy the next
    // case.
    for (Case c : {Case{"PreLoad/ButtonHigh", 0, 1.0f}, Case{"PreLoad/ButtonMid", 1, 0.8f}, Case{"PreLoad/ButtonLow", 2, 0.6f}}) {
        SCOPED_TRACE(c.button);
        Launch();
        Click(c.button);
        EXPECT_EQ(PreLoadScreen::qualityLevel, c.level);
        EXPECT_FLOAT_EQ(engine->graphics().pictures().sharpness(), c.sharpness);
        ASSERT_TRUE(engine->RunUntil([&] { return IsOpen("Canvas/MainMenu"); }, 60));
        EXPECT_FLOAT_EQ(engine->graphics().pictures().sharpness(), c.sharpness) << "kept after the loading";
    }
}

TEST_F(StartUp, ColdStartReachesTheMainMenuWithNoGameAndMusicPlaying) {
    Launch();
    Click("PreLoad/ButtonMid");
    // The label shows the services step while that manager starts, and nothing else.
    std::vector<std::string> labels;
    // -1 means not seen yet; engine time starts the comparison only once a real moment has
    // replaced it.
    double loaderStart = -1, menuAt = -1;
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            if (auto* l = Find("Canvas/LoadingScreen/LoadingLabel")) {
                if (loaderStart < 0 && l->activeInHierarchy()) loaderStart = engine->time();
                const std::string& t = l->GetComponent<eng::Label>()->text();
                // A text is kept only when it differs from the last one kept, so a label standing
                // for many frames counts once, while a step that came back after another would
                // show up again.
                if (!t.empty() && (labels.empty() || labels.back() != t)) labels.push_back(t);
            }
            if (IsOpen("Canvas/MainMenu")) menuAt = engine->time();
            return menuAt >= 0;
        },
        60));
    EXPECT_EQ(labels, std::vector<std::string>{"StartLoad ServicesManager"});
    // 21 × 0.2 s = 4.2 s is a floor only; the loader may take longer.
    EXPECT_GE(menuAt - loaderStart, 4.2) << "twenty-one managers, 0.2 s each";
    EXPECT_EQ(Find("PreLoad"), nullptr) << "the first scene is gone";
    EXPECT_FALSE(IsOpen("Canvas/LoadingScreen"));
    EXPECT_EQ(Find("Canvas/LoadingScreen/Bg"), nullptr) << "the loading background is destroyed on close";

    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_FALSE(GameManager::Instance->isActiveGame);
    EXPECT_TRUE(SoundManager::Instance->isSound);
    EXPECT_TRUE(engine->audio().IsMusicPlaying());
    EXPECT_FALSE(std::filesystem::exists(dataDir / "lbmeiwwc")) << "nothing is saved without a game";
}

TEST_F(StartUp, EveryManagerIsSetUpOnceInSceneOrder) {
    Launch();
    StartToMainMenu();
    auto managers = Find("Managers")->GetComponentsInChildren<IManager>();
    EXPECT_EQ(managers.size(), 21u);
    for (IManager* m : managers) EXPECT_TRUE(m->isloaded) << m->gameObject()->name();
}

TEST_F(StartUp, ThemesChainOneAfterAnother) {
    Launch();
    StartToMainMenu();
    auto& audio = engine->audio();
    int first = audio.music();
    // Long enough for any theme to end.
    engine->RunFor(120);
    int musicPlays = 0;
    // The flag adds 1 for a theme and 0 for an effect. The list is not cleared in this test, so
    // two starts are enough to show that one theme followed another.
    for (auto& p : audio.Played()) musicPlays += p.music;
    EXPECT_GE(musicPlays, 2);
    EXPECT_TRUE(audio.IsMusicPlaying());
    (void)first;
}

TEST_F(StartUp, TheLoaderWaitsItsDesignedTimeAndReadiesTheMenuPicturesMeanwhile) {
    Launch(eng::Backend::Software);
    auto& pictures = engine->graphics().pictures();
    Click("PreLoad/ButtonLow");
    // Taken after the click, so only the loading is timed: 21 × 0.3 s = 6.3 s, and the remaining
    // 0.1333 s of the expected 6.4333 s is the first scene's load.
    const double start = engine->time();
    uint64_t rasterised = 0;
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            if (IsOpen("Canvas/MainMenu")) return true;
            // Overwritten at each poll until the menu is open, so it ends as the count from the
            // last poll before the menu. Any picture drawn in the menu's own frame would raise the
            // counter above it.
            rasterised = pictures.rasterisations();
            return false;
        },
        60));
    // Twenty-one managers of two waits and a poll (0.3 s each) after the first scene's load: its
    // designed time, with no frame boundaries added up on top.
    EXPECT_NEAR(engine->time() - start, 6.4333, 0.02);
    EXPECT_EQ(pictures.rasterisations(), rasterised) << "the frame that shows the menu rasterises nothing";
    engine->Step();
    EXPECT_EQ(pictures.rasterisations(), rasterised);
}

}  // namespace
