// The map's camera brings what it centres on where the HUD and the unit cards leave the map in
// sight: every sector, the outer ring included, at every zoom and window shape, and a Vorlin on the
// map's corner or a creature on its edge in a game loaded from its file. The pictures are checked
// as a player looks at them and written when VORLINS_SHOTS_DIR names a folder.
#include <string>
#include <tuple>
#include <vector>

#include "campaign/CampaignGame.h"
#include "campaign/MapShotGame.h"
#include "enemies/Enemy.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/camera.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/PinchTouchController.h"
#include "frame/ui/SwipeController.h"
#include "map/ClearOfHud.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "map/SectorsStructure.h"
#include "map/screens/SectorsView.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "units/WalkersManager.h"

namespace {

using maptest::Covered;
using maptest::HudRects;

MapScreen& Map() { return *ScreenManager::Instance->mapScreen; }

void GlideTo(eng::Engine& e, const Sector& s) {
    bool arrived = false;
    Map().CenterMap(SectorsView::ViewOf(s)->GetLocalPosition(), [&] { arrived = true; });
    ASSERT_TRUE(e.RunUntil([&] { return arrived; }, 20)) << "the glide did not end";
}

class CameraClearOfHud : public test::CampaignGame, public ::testing::WithParamInterface<std::tuple<int, int, float>> {};

TEST_P(CameraClearOfHud, EverySectorCentredLiesClearOfTheHudAndTheCards) {
    const auto [width, height, zoom] = GetParam();
    Launch(eng::Backend::Headless, width, height);
    StartToNewGame();
    FinishSceneDialog();
    CloseTask();
    ScreenManager::Instance->OpenScreen(&Map());
    engine->RunFor(1);
    auto& pinch = *Map().swipeController->pinchTouchController;
    pinch.ScaleCamera((zoom - Map().camera->size) / (pinch.swypeZoomSpeed * pinch.speedKScreenSize), pinch.swypeZoomSpeed);
    ASSERT_FLOAT_EQ(Map().camera->size, zoom);
    ASSERT_FALSE(HudRects().empty());
    for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
        GlideTo(*engine, *s);
        EXPECT_EQ(Covered(*s), "") << "sector " << s->position.x << "," << s->position.y;
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndZooms, CameraClearOfHud,
                         ::testing::Values(std::tuple{1280, 720, 2.0f}, std::tuple{1280, 720, 3.63f},
                                           std::tuple{1280, 720, 4.0f}, std::tuple{1920, 1080, 2.0f},
                                           std::tuple{1920, 1080, 3.63f}, std::tuple{1920, 1080, 4.0f},
                                           std::tuple{1024, 768, 3.63f}),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "_zoom" +
                                    std::to_string(static_cast<int>(std::get<2>(info.param) * 100));
                         });

// The outermost sector that lies farthest towards (dx, dy) on the map.
Sector& Farthest(float dx, float dy) {
    Sector* best = nullptr;
    float most = 0;
    for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
        const eng::Vec3 p = SectorsView::ViewOf(*s)->GetLocalPosition();
        if (!best || p.x * dx + p.y * dy > most) {
            best = s;
            most = p.x * dx + p.y * dy;
        }
    }
    return *best;
}

class LoadedCornerShots : public test::CampaignGame, public ::testing::WithParamInterface<test::MapShot> {};

TEST_P(LoadedCornerShots, AVorlinOnTheCornerAndACreatureOnTheEdgeAfterALoad) {
    const test::MapShot shot = GetParam();
    Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    FinishSceneDialog();
    CloseTask();
    // The Finder on the lower right corner, under the clock and the village button when the view
    // is centred on it, and an ant on the left edge, under the cards.
    Sector& corner = Farthest(1, -0.6f);
    Sector& edge = Farthest(-1, 0);
    corner.walkPlace->ClearFog();
    edge.walkPlace->ClearFog();
    ITroll& finder = *TrollsManager::Instance->GetTroll(TrollTypes::FINDER);
    finder.walker->SetSector(&corner);
    finder.walker->MoveToStartPosition();
    Enemy* ant = MapManager::Instance->walkersManager->CreateEnemy(&edge, EnemyKinds::Ant);
    ASSERT_NE(ant, nullptr);
    const int cornerX = corner.position.x, cornerY = corner.position.y, edgeX = edge.position.x, edgeY = edge.position.y;
    GameManager::Instance->Save();

    Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
    StartToMainMenu();
    ContinueFromMenu();
    engine->RunFor(2);
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    ScreenManager::Instance->interfaceBlock->OpenMap();
    engine->RunFor(3);
    Sector& loadedCorner = *MapManager::Instance->sectorsStructure->GetSector(cornerX, cornerY);
    Sector& loadedEdge = *MapManager::Instance->sectorsStructure->GetSector(edgeX, edgeY);
    ASSERT_EQ(TrollsManager::Instance->GetTroll(TrollTypes::FINDER)->walker->GetSector(), &loadedCorner);
    EXPECT_EQ(Covered(loadedCorner), "") << "the Finder's sector";
    const std::string tag = std::to_string(shot.w) + "x" + std::to_string(shot.h) + "_" + shot.lang;
    test::CheckPicture(*engine, test::MapFront(), "camera_clear_corner_" + tag + ".png");

    GlideTo(*engine, loadedEdge);
    engine->RunFor(0.5);
    EXPECT_EQ(Covered(loadedEdge), "") << "the ant's sector";
    test::CheckPicture(*engine, test::MapFront(), "camera_clear_edge_" + tag + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoadedCornerShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
