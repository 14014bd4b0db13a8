// Pictures of the end of the game: the closing level's dialog read to its end, then the titles
// over the village a second later, at 1280x720 and 1920x1080, in English and Russian, checked as
// a player would look at them.
#include <string>

#include "campaign/CampaignGame.h"
#include "frame/base/IHud.h"
#include "frame/ui/InterfaceTitles.h"
#include "support/Pictures.h"

namespace {

struct Shot {
    int w, h;
    const char* lang;
};

class EndTitlesShots : public test::CampaignGame, public ::testing::WithParamInterface<Shot> {};

TEST_P(EndTitlesShots, TitlesAfterTheClosingDialog) {
    const Shot shot = GetParam();
    Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.1);
    Levels().SetupLevel(32);
    HudLink::ShowCurrentDialog();
    FinishSceneDialog();
    // The step a second after the dialog, the flash and the titles' fade-in.
    engine->RunFor(1.1 + 2.5);
    ASSERT_TRUE(Hud().titles->isTitles);
    const std::string tag = std::to_string(shot.w) + "x" + std::to_string(shot.h) + "_" + shot.lang;
    test::CheckPicture(*engine, "Canvas/Interface/TitlesPlace/Titles", "end_titles_" + tag + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, EndTitlesShots,
                         ::testing::Values(Shot{1280, 720, "en"}, Shot{1280, 720, "ru"}, Shot{1920, 1080, "en"},
                                           Shot{1920, 1080, "ru"}),
                         [](const ::testing::TestParamInfo<Shot>& i) { return std::string(i.param.lang) + "_" + std::to_string(i.param.w); });

}  // namespace
