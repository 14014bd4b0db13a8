// The quest page as a player sees it, rendered with the software renderer at both sizes and in
// both languages, written only when VORLINS_SHOTS_DIR names a folder (software frames are slow,
// and slower still under the sanitizers).
#include <cstdlib>
#include <filesystem>

#include "QuestWorld.h"
#include "frame/ui/ScreenManager.h"
#include "textquest/TQScreen.h"

namespace {

std::filesystem::path ShotsFolder() {
    auto dir = std::filesystem::path(std::getenv("VORLINS_SHOTS_DIR")) / "textquest";
    std::filesystem::create_directories(dir);
    return dir;
}

class QuestShots : public test::QuestWorld, public ::testing::WithParamInterface<std::tuple<int, int, const char*>> {
protected:
    void Shot(const std::string& name) {
        auto [w, h, lang] = GetParam();
        engine->RunFor(1.5);
        auto file = ShotsFolder() / (name + "-" + std::to_string(w) + "x" + std::to_string(h) + "-" + lang + ".png");
        ASSERT_TRUE(engine->SaveScreenshot(file)) << file;
    }
};

TEST_P(QuestShots, PrologueSceneResultDeathAndTheBook) {
    if (!std::getenv("VORLINS_SHOTS_DIR")) GTEST_SKIP() << "set VORLINS_SHOTS_DIR to write the pictures";
    auto [w, h, lang] = GetParam();
    Launch(eng::Backend::Software, w, h, lang);
    StartQuestOnNewGame();
    TQManager::Instance->OpenBook();
    engine->RunFor(0.6);
    Shot("book-effect");
    engine->RunFor(5);
    ASSERT_EQ(ScreenManager::Instance->currentScreen, ScreenManager::Instance->tqScreen);
    Shot("prologue");
    using A = TQActionKinds;
    Play({A::Interlude_Run, A::Q1S1A1_LookAround, A::Q1S1A0_Wait});
    Shot("four-buttons");
    Click(std::string(kPage) + "/Act/Pars/Actions/Action3");
    Shot("result");
    Click(std::string(kPage) + "/Act/Res/Next");
    engine->RunFor(0.2);
    Play({A::Q1S2A_AskGuard, A::Q1S3A_Knoking, A::Q1SDeathA_Next, A::Interlude_Run, A::Q1S1A2_Cry_NoHealth,
          A::Q1SDeathA_Next, A::Interlude_Run, A::Q1S1A2_Cry_NoHealth});
    Shot("death-skip");
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuestShots,
                         ::testing::Values(std::tuple{1280, 720, "en"}, std::tuple{1920, 1080, "en"},
                                           std::tuple{1280, 720, "ru"}, std::tuple{1920, 1080, "ru"}));

}  // namespace
