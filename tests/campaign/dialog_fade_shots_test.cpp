// Level 1's scene dialog read at a quick reading pace: each line's panel and text are fully
// opaque within half a second of its tap (after the 0.3 s wait of a change of speaker), later
// lines on a side too, whose old text fades out first; the first line once the window has opened.
// Each line's picture is checked as a player looks at it and written when VORLINS_SHOTS_DIR names
// a folder.
#include <gtest/gtest.h>

#include <string>

#include "../support/GameFixture.h"
#include "engine/ui.h"
#include "support/Pictures.h"

namespace {

struct Shot {
    const char* lang;
    int w, h;
};

// Half a second after the tap, or 0.8 s when the side's speaker changes (its 0.3 s wait first),
// give or take the frames the waits end on.
constexpr double kReadable = 0.5;
constexpr double kSpeakerWait = 0.3;
constexpr double kFrames = 3.0 / 60;
constexpr double kWindowOpens = 1.0;

class DialogFadeShots : public test::GameFixture, public ::testing::WithParamInterface<Shot> {
protected:
    float AlphaOf(const std::string& path) {
        eng::GameObject* o = Find(path);
        if (!o || !o->activeInHierarchy()) return 0;
        auto* e = o->GetComponent<eng::UiElement>();
        return e ? e->color().a : 0;
    }
};

TEST_P(DialogFadeShots, EveryLineIsOpaqueWithinHalfASecondOfItsTap) {
    const Shot s = GetParam();
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToNewGame();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::SceneDialog; }, 10));
    const std::string root = kSceneDialog;
    // Lines 1, 3, 5 on the left, 2, 4, 6 on the right; the first tap is the opening itself.
    for (int line = 1; line <= 6; ++line) {
        if (line > 1) Click(root + "/Tap");
        engine->RunFor((line == 1 ? kWindowOpens : kReadable + kSpeakerWait) + kFrames);
        const std::string side = root + (line % 2 ? "/Left" : "/Right"), field = side + "/Field";
        for (const char* part : {"/Panel", "/Text", "/Plate", "/Name"})
            EXPECT_FLOAT_EQ(AlphaOf(field + part), 1.0f) << "line " << line << " " << part;
        // A new speaker's portrait takes longer than the text to slide in, so past the first line
        // the side's portrait is left out of the frame check.
        const test::Front front = line == 1 ? test::Front(root) : test::Front(root, side + "/Portrait");
        test::CheckPicture(*engine, front,
                           "dialog_fade_line" + std::to_string(line) + "_" + s.lang + "_" + std::to_string(s.w) + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogFadeShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
