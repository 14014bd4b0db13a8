// The quest book as a player sees it, drawn by the software renderer at both sizes and in both
// languages, each picture checked as a player would look at it (written when VORLINS_SHOTS_DIR
// names a folder).
#include <string>

#include "QuestWorld.h"
#include "engine/ui.h"
#include "frame/ui/ScreenManager.h"
#include "support/Pictures.h"
#include "textquest/screens/TQOpeningBookAnimation.h"
#include "textquest/screens/TQScreen.h"

namespace {

class QuestShots : public test::QuestWorld, public ::testing::WithParamInterface<std::tuple<int, int, const char*>> {
protected:
    // The page, or another window in front of the page's screen.
    void Shot(const std::string& name, const std::string& front = kPage) {
        auto [w, h, lang] = GetParam();
        engine->RunFor(1.5);
        test::CheckPicture(*engine, front,
                           "textquest/" + name + "-" + std::to_string(w) + "x" + std::to_string(h) + "-" + lang + ".png");
    }
};

TEST_P(QuestShots, PrologueSceneResultDeathAndTheBook) {
    auto [w, h, lang] = GetParam();
    Launch(eng::Backend::Software, w, h, lang);
    StartQuestOnNewGame();
    TQManager::Instance->OpenBook();
    engine->RunFor(0.6);
    Shot("book-effect", TQManager::Instance->bookOpening->gameObject()->Path());
    engine->RunFor(5);
    ASSERT_EQ(ScreenManager::Instance->currentScreen, ScreenManager::Instance->tqScreen);
    Shot("prologue");
    // The prologue's Next turns the page with the same gold button as every result's Next.
    auto picture = [&](const std::string& path) { return Find(path)->GetComponent<eng::Image>()->picture(); };
    EXPECT_EQ(picture(std::string(kPage) + "/Interlude/Actions/Next"), picture(std::string(kPage) + "/Act/Res/Next"));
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
