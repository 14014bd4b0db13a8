// Pictures of what the early levels' dialogs show: level 1's task message, level 3's village with
// the market's and the workshop's badges (reached with the village button after the dialog), and the map centred on level 6's scorpion, in both
// languages and at both screen sizes, each checked as a player would look at it (written when
// VORLINS_SHOTS_DIR names a folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "campaign/CampaignGame.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "support/Pictures.h"
#include "units/WalkersManager.h"
#include "village/screens/VillageScreen.h"

namespace {

struct Shot {
    const char* lang;
    int w, h;
};

class EarlyLevelsShots : public test::CampaignGame, public ::testing::WithParamInterface<Shot> {};

TEST_P(EarlyLevelsShots, TaskVillageBadgesAndScorpion) {
    const Shot s = GetParam();
    auto check = [&](const std::string& front, const char* what) {
        test::CheckPicture(*engine, front, "early-levels/" + std::string(what) + "_" + s.lang + "_" + std::to_string(s.w) + ".png");
    };
    const std::string box = std::string(kModalBox) + "/Box";
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToNewGame();
    FinishSceneDialog();
    engine->RunFor(0.6);
    ASSERT_TRUE(TaskShown());
    check(box, "level1_task");
    CloseTask();
    engine->RunFor(1.1);

    // Level 3: its dialog opens the village with the market, and the workshop follows.
    Levels().SetupLevel(2);
    Hud().ShowCurrentDialog();
    engine->RunFor(0.5);
    ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog);
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.2);
    // The stone's line left the map open; the player goes back with the village button.
    Hud().OpenVillage();
    engine->RunFor(1.0);
    CloseTask();
    ASSERT_TRUE(ScreenManager::Instance->currentScreen == static_cast<DialogScreen*>(ScreenManager::Instance->villageScreen));
    check("Canvas/Village", "level3_village_badges");

    // Level 6: its fourth line brings the scorpion and centres the map on it.
    Levels().SetupLevel(5);
    Hud().ShowCurrentDialog();
    engine->RunFor(0.5);
    ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog);
    for (int line = 1; line < 4; ++line) {
        engine->RunFor(0.6);
        Tap();
    }
    engine->RunFor(2.5);
    const auto& enemies = MapManager::Instance->walkersManager->GetEnemyManager()->GetEnemies();
    ASSERT_TRUE(std::any_of(enemies.begin(), enemies.end(),
                            [](const Enemy* e) { return e->properties.kind == EnemyKinds::Scorpion; }));
    check(kSceneDialog, "level6_scorpion_dialog");
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.5);
    check(ScreenManager::Instance->mapScreen->gameObject()->Path(), "level6_scorpion_map");
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, EarlyLevelsShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) { return std::string(i.param.lang) + "_" + std::to_string(i.param.w); });

}  // namespace
