// With VORLINS_SHOTS_DIR set, pictures of the story's blasts on the map as a player sees them:
// level 23's witch arriving in her blast behind the dialog, level 24's great freeze
// under its flashes, and level 30's storm, where the map centres on it;
// at 1280x720 and 1920x1080, in English and Russian.
#include <cstdlib>
#include <filesystem>

#include "campaign/CampaignGame.h"
#include "enemies/EnemiesWalkersManager.h"
#include "engine/camera.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/MapScreen.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

namespace {

struct Shot {
    int w, h;
    const char* lang;
};

class StoryBlastShots : public test::CampaignGame, public ::testing::WithParamInterface<Shot> {};

TEST_P(StoryBlastShots, WitchFreezeAndStorm) {
    const char* dir = std::getenv("VORLINS_SHOTS_DIR");
    if (!dir) GTEST_SKIP() << "set VORLINS_SHOTS_DIR to write the pictures";
    const Shot shot = GetParam();
    Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    FinishSceneDialog();
    CloseTask();
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mapScreen);
    engine->RunFor(1);
    SectorsStructure& map = *MapManager::Instance->sectorsStructure;
    EnemiesWalkersManager& roster = *MapManager::Instance->walkersManager->GetEnemyManager();
    eng::Camera& cam = *sm->mapScreen->camera;
    const std::string tag = std::to_string(shot.w) + "x" + std::to_string(shot.h) + "_" + shot.lang;
    auto save = [&](const std::string& name, float after) {
        CloseTask();
        engine->scene().MarkDirty();
        engine->RunFor(after);
        EXPECT_TRUE(engine->SaveScreenshot(std::filesystem::path(dir) / ("blast_" + name + "_" + tag + ".png"))) << name;
    };
    // The level's dialog opened by the HUD, read up to its command's line, then tapped to its
    // close; the blast plays on under the closing fade.
    auto readTo = [&](int level, int line, const std::string& during = "") {
        // The last dialog's task message is put away first.
        CloseTask();
        Levels().SetupLevel(level - 1);
        Hud().ShowCurrentDialog();
        ASSERT_NE(Window(), nullptr);
        for (int i = 1; i < line; ++i) Tap();
        engine->RunFor(0.1);
        if (!during.empty()) save(during, 1.0f);
        for (int i = 0; i < 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++i) Tap();
    };
    auto uncoverAll = [&] {
        for (Sector* s : map.GetAllSectors()) {
            s->walkPlace->ClearFog();
            s->UpdateView();
        }
    };
    cam.size = 9;
    // The map glides to a sector as its own centring does.
    auto centre = [&](Sector& s) {
        if (auto* view = dynamic_cast<eng::Component*>(s.view.get())) sm->mapScreen->CenterMap(view->gameObject(), nullptr);
        engine->RunFor(2);
    };
    centre(*map.GetCentralSector());

    roster.ClearEnemiesAndDens();
    uncoverAll();
    engine->RunFor(1.3);
    readTo(23, 1, "level23_witch_behind_dialog");

    roster.ClearEnemiesAndDens();
    uncoverAll();
    engine->RunFor(6);
    readTo(24, 3);
    centre(*map.GetCentralSector());
    save("level24_freeze_flashes", 0.5f);

    roster.ClearEnemiesAndDens();
    engine->RunFor(5);
    readTo(30, 8);
    for (Sector* s : map.GetAllSectors())
        if (s->storm.isStorm) centre(*s);
    save("level30_storm", 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoryBlastShots,
                         ::testing::Values(Shot{1280, 720, "en"}, Shot{1280, 720, "ru"}, Shot{1920, 1080, "en"},
                                           Shot{1920, 1080, "ru"}));

}  // namespace
