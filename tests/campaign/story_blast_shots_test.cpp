// Pictures of the story's blasts on the map as a player sees them:
// level 23's witch arriving in her blast behind the dialog, level 24's great freeze
// under its flashes, and level 30's storm, where the map centres on it;
// at 1280x720 and 1920x1080, in English and Russian.
#include "campaign/MapShotGame.h"
#include "enemies/EnemiesWalkersManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

namespace {

class StoryBlastShots : public test::MapShotGame {};

TEST_P(StoryBlastShots, WitchFreezeAndStorm) {
    LaunchOnMap();
    auto* sm = ScreenManager::Instance;
    SectorsStructure& map = *MapManager::Instance->sectorsStructure;
    EnemiesWalkersManager& roster = *MapManager::Instance->walkersManager->GetEnemyManager();
    auto save = [&](const std::string& name, float after, const std::string& front = "") {
        CloseTask();
        Save("blast", name, after, front);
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
        if (!during.empty()) save(during, 1.0f, kSceneDialog);
        for (int i = 0; i < 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++i) Tap();
    };
    auto uncoverAll = [&] {
        for (Sector* s : map.GetAllSectors()) {
            s->walkPlace->ClearFog();
            s->UpdateView();
        }
    };
    Camera().size = 9;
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

INSTANTIATE_TEST_SUITE_P(Sizes, StoryBlastShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
