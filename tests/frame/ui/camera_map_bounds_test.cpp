// The map's camera in the running game, at both screen sizes and at both ends of the zoom: a drag
// far past the map's edge, a glide to its outermost sector and the enemies' turn on the outer ring
// all leave the view over the map where the HUD leaves it clear (on the map's middle where the map
// is smaller than that).
#include <cmath>
#include <string>
#include <tuple>

#include "campaign/CampaignGame.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "enemies/kinds/EnemyKinds.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/PinchTouchController.h"
#include "frame/ui/SwipeController.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "map/SectorsStructure.h"
#include "map/screens/SectorsView.h"
#include "units/WalkersManager.h"

namespace {

class CameraOverTheMap : public test::CampaignGame, public ::testing::WithParamInterface<std::tuple<int, int, float>> {
protected:
    MapScreen& Map() { return *ScreenManager::Instance->mapScreen; }
    eng::Camera& Cam() { return *Map().camera; }
    SwipeController& Hub() { return *Map().swipeController; }
    // Empty when the part of the view the HUD leaves clear lies over the map's box, else what
    // sticks out.
    std::string Outside() {
        const CameraBordersController& borders = *Hub().cameraBordersController;
        const eng::Vec2 box = borders.borderCollider->size;
        const eng::Rect clear = borders.clearView;
        const eng::Vec3 at = Cam().gameObject()->localPosition();
        const float h = 2 * Cam().size, w = h * Cam().aspect();
        std::string out;
        auto side = [&](const char* axis, float pos, float view, float room) {
            constexpr float kSlack = 1e-3f;
            const bool ok = view > room ? std::abs(pos) < kSlack : std::abs(pos) + view / 2 <= room / 2 + kSlack;
            if (!ok)
                out += std::string(axis) + " " + std::to_string(pos) + " shows " + std::to_string(view) + " of " +
                       std::to_string(room) + "; ";
        };
        side("x", at.x + (clear.x + clear.w / 2 - 0.5f) * w, clear.w * w, box.x);
        side("y", at.y + (clear.y + clear.h / 2 - 0.5f) * h, clear.h * h, box.y);
        return out;
    }
    // The sector farthest from the village.
    Sector& Outermost() {
        Sector* far = nullptr;
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
            if (!far || s->position.radius > far->position.radius) far = s;
        return *far;
    }
};

TEST_P(CameraOverTheMap, DragsGlidesAndTheEnemiesTurnStayOverTheMap) {
    const auto [width, height, zoom] = GetParam();
    Launch(eng::Backend::Headless, width, height);
    StartToNewGame();
    FinishSceneDialog();
    CloseTask();
    ScreenManager::Instance->OpenScreen(ScreenManager::Instance->mapScreen);
    engine->RunFor(1);
    // The zoom as the pinch sets it, at its limit.
    auto& pinch = *Hub().pinchTouchController;
    pinch.ScaleCamera((zoom - Cam().size) / (pinch.swypeZoomSpeed * pinch.speedKScreenSize), pinch.swypeZoomSpeed);
    ASSERT_FLOAT_EQ(Cam().size, zoom);
    EXPECT_EQ(Outside(), "") << "after the zoom";

    // Dragged far towards every corner, as a drag moves and then clamps the camera.
    for (eng::Vec3 drag : {eng::Vec3{60, 40, 0}, eng::Vec3{-120, 0, 0}, eng::Vec3{0, -80, 0}, eng::Vec3{120, 0, 0}}) {
        Hub().TranslateCameraMove(drag);
        Hub().CheckBorders();
        EXPECT_EQ(Outside(), "") << "after a drag by " << drag.x << "," << drag.y;
    }

    // A glide to the outermost sector, watched every frame.
    Sector& far = Outermost();
    bool arrived = false;
    Hub().CenterMap(SectorsView::ViewOf(far)->gameObject()->localPosition(), [&] { arrived = true; }, false);
    for (int frame = 0; frame < 600 && !arrived; ++frame) {
        engine->Step();
        ASSERT_EQ(Outside(), "") << "during the glide, frame " << frame;
    }
    EXPECT_TRUE(arrived) << "the glide ends";

    // The enemies' turn, whose glides follow creatures on the outer ring.
    for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
        if (s->position.radius == far.position.radius && !s->walkPlace->walker)
            MapManager::Instance->walkersManager->CreateEnemy(s, EnemyKinds::Ant);
    EndTurn();
    for (int frame = 0; frame < 60 * 60 && !GameManager::Instance->IsPlayerTurn(); ++frame) {
        engine->Step();
        ASSERT_EQ(Outside(), "") << "during the enemies' turn, frame " << frame;
    }
    EXPECT_TRUE(GameManager::Instance->IsPlayerTurn()) << "the enemies' turn handed back";
    engine->RunFor(2);
    EXPECT_EQ(Outside(), "") << "after the enemies' turn";
}

INSTANTIATE_TEST_SUITE_P(SizesAndZooms, CameraOverTheMap,
                         ::testing::Values(std::tuple{1280, 720, 2.0f}, std::tuple{1280, 720, 4.0f},
                                           std::tuple{1920, 1080, 2.0f}, std::tuple{1920, 1080, 4.0f}),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "_zoom" +
                                    std::to_string(static_cast<int>(std::get<2>(info.param)));
                         });

}  // namespace
