// The map's camera hub in the running game: glides, borders, zoom, the shake, and the gestures
// through the pointer as the player makes them.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/CameraController.h"
#include "frame/ui/CameraMoveController.h"
#include "frame/ui/PinchTouchController.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SwipeController.h"
#include "frame/ui/SwipeControllerScene.h"
#include "frame/ui/TouchController.h"
#include "frame/ui/TouchProcessor.h"
#include "support/GameFixture.h"

namespace {

constexpr int kTouchLayer = 9;

class CameraHub : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToNewGame();
        FinishSceneDialog();
        // The screens' pictures would take the presses; the map's own screen leaves them to the surface.
        Find("Canvas")->SetActive(false);
        camera = eng::Camera::Main(engine->scene());
        ASSERT_NE(camera, nullptr);
        camera->gameObject()->SetLocalPosition({0, 0, -10});
        camera->size = 3.5f;
        hub = BuildSwipeController(&engine->scene().root(), camera, {40, 30}, kTouchLayer);
        hub->Initialize();
    }
    eng::Vec3 CameraAt() const { return camera->gameObject()->localPosition(); }
    CameraMoveController& Move() { return *hub->cameraMoveController; }
    // Steps until the glide ends (or `seconds` pass); returns the simulated time it took.
    float GlideTime(float seconds = 10) {
        float t = 0;
        while (Move().isMove && t < seconds) {
            engine->Step();
            t += engine->deltaTime();
        }
        return t;
    }
    eng::Camera* camera = nullptr;
    SwipeController* hub = nullptr;
};

TEST_F(CameraHub, GlideSpeedIsFixedAtTheStartFromDistanceAndSize) {
    struct Case {
        float distance, size, speed;
    } cases[] = {{5, 3.5f, 8}, {5, 2, 8 * 2 / 3.5f}, {3, 3.5f, 4}, {4, 3.5f, 4}, {6, 4, 8 * 4 / 3.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " units at size " + std::to_string(c.size));
        camera->gameObject()->SetLocalPosition({0, 0, -10});
        camera->size = c.size;
        int arrived = 0;
        hub->CenterMap(eng::Vec3{c.distance, 0, 0}, [&] { ++arrived; }, false);
        EXPECT_NEAR(Move().centerSpeed, c.speed, 1e-4);
        float t = GlideTime();
        EXPECT_NEAR(t, c.distance / c.speed, 2 * engine->deltaTime());
        EXPECT_EQ(arrived, 1);
        EXPECT_FLOAT_EQ(CameraAt().z, -10) << "the camera keeps its depth";
        EXPECT_NEAR(CameraAt().x, c.distance, 0.01);
    }
}

TEST_F(CameraHub, EveryCallbackRunsExactlyOnceWhateverEndsItsGlide) {
    int first = 0, second = 0, refused = 0;
    // Replaced: the first glide's callback runs when the second replaces it.
    hub->CenterMap(eng::Vec3{10, 0, 0}, [&] { ++first; }, false);
    engine->Step();
    hub->CenterMap(eng::Vec3{-2, 1, 0}, [&] { ++second; }, true);
    EXPECT_EQ(first, 1);
    // Refused under dontStop: it runs at once and the glide under way goes on.
    hub->CenterMap(eng::Vec3{5, 5, 0}, [&] { ++refused; }, false);
    EXPECT_EQ(refused, 1);
    EXPECT_FLOAT_EQ(Move().targetPosition.x, -2);
    GlideTime();
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(CameraAt().x, -2, 0.01);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(refused, 1);
    // Reset (a press on the map) stops the glide where it is and lets its waiter go on.
    int reset = 0;
    hub->CenterMap(eng::Vec3{8, 0, 0}, [&] { ++reset; }, true);
    engine->Step();
    eng::Vec3 stoppedAt = CameraAt();
    hub->Reset();
    EXPECT_EQ(reset, 1);
    engine->RunFor(1);
    EXPECT_EQ(CameraAt(), stoppedAt);
    EXPECT_EQ(reset, 1);
    // Zero distance ends in the first frame.
    int here = 0;
    hub->CenterMap(CameraAt(), [&] { ++here; }, false);
    engine->Step();
    EXPECT_EQ(here, 1);
    EXPECT_FALSE(Move().isMove);
}

TEST_F(CameraHub, CallbackMayStartTheNextGlide) {
    int legs = 0;
    hub->CenterMap(eng::Vec3{1, 0, 0}, [&] {
        ++legs;
        hub->CenterMap(eng::Vec3{1, 1, 0}, [&] { ++legs; }, false);
    }, false);
    engine->RunFor(3);
    EXPECT_EQ(legs, 2);
    EXPECT_NEAR(CameraAt().y, 1, 0.01);
}

TEST_F(CameraHub, BordersKeepTheViewInTheBoxAndAGlideStopsAtThem) {
    auto& borders = *hub->cameraBordersController;
    const float w = 2 * camera->size * camera->aspect(), h = 2 * camera->size;
    EXPECT_NEAR(borders.xMax, 20 - w / 2, 1e-4);
    EXPECT_NEAR(borders.xMin, -(20 - w / 2), 1e-4);
    EXPECT_NEAR(borders.yMax, 15 - h / 2, 1e-4);
    camera->gameObject()->SetLocalPosition({100, -100, -10});
    hub->CheckBorders();
    EXPECT_NEAR(CameraAt().x, borders.xMax, 1e-4);
    EXPECT_NEAR(CameraAt().y, borders.yMin, 1e-4);
    int arrived = 0;
    hub->CenterMap(eng::Vec3{30, 0, 0}, [&] { ++arrived; }, false);
    GlideTime();
    EXPECT_NEAR(CameraAt().x, borders.xMax, 0.01) << "as near as the view may go";
    EXPECT_EQ(arrived, 1) << "and the glide ends there";
    // A position given back from outside, as the screen opens.
    camera->gameObject()->SetLocalPosition({-100, 100, -10});
    hub->CalcBorders();
    EXPECT_NEAR(CameraAt().x, borders.xMin, 1e-4);
    EXPECT_NEAR(CameraAt().y, borders.yMax, 1e-4);

    // A box narrower than the view: the camera stays on its centre.
    borders.borderCollider->size = {2, 2};
    for (float x : {-50.f, 0.f, 50.f}) {
        camera->gameObject()->SetLocalPosition({x, 3, -10});
        hub->CheckBorders();
        EXPECT_FLOAT_EQ(CameraAt().x, 0) << x;
        EXPECT_FLOAT_EQ(CameraAt().y, 0) << x;
    }
}

TEST_F(CameraHub, ZoomStaysWithinItsLimitsScaledByTheScreenWidth) {
    auto& pinch = *hub->pinchTouchController;
    EXPECT_FLOAT_EQ(pinch.speedKScreenSize, 1280 / engine->scene().screenSize().x);
    pinch.ScaleCamera(10000, pinch.swypeZoomSpeed);
    EXPECT_FLOAT_EQ(camera->size, 4);
    pinch.ScaleCamera(-10000, pinch.swypeZoomSpeed);
    EXPECT_FLOAT_EQ(camera->size, 2);
    pinch.ScaleCamera(100, pinch.swypeZoomSpeed);
    EXPECT_NEAR(camera->size, 2 + 100 * 0.003f * pinch.speedKScreenSize, 1e-4);
}

// A tappable object on the touch layer that counts its taps.
struct TapCounter : eng::Component {
    int taps = 0;
};

TEST_F(CameraHub, GesturesThroughThePointer) {
    eng::Input& input = engine->input();
    eng::GameObject* target = engine->scene().root().CreateChild("Tappable");
    target->SetLayer(kTouchLayer);
    target->AddComponent<eng::BoxCollider2D>(eng::Vec2{200, 200});
    auto* counter = target->AddComponent<TapCounter>();
    counter->RegisterCall("OnTap", [counter] { ++counter->taps; });
    auto* processor = target->AddComponent<TouchProcessor>();
    processor->onTouchTarget = target;
    processor->OnTouchMethod = "OnTap";
    const eng::Vec2 centre = engine->scene().screenSize() * 0.5f;

    // A drag moves the camera with the finger and is no tap. The map follows the finger, so the
    // drag test sees one step's movement: 20 pixels is about 0.19 units here.
    input.PressAt(centre);
    engine->Step();
    for (int i = 1; i <= 10; ++i) {
        input.MoveTo(centre + eng::Vec2{20.0f * i, 0});
        engine->Step();
    }
    input.Release();
    engine->Step();
    EXPECT_LT(CameraAt().x, -0.5f) << "dragging right moves the view left";
    EXPECT_EQ(counter->taps, 0);

    // A movement under 0.1 world units is a tap.
    input.PressAt(centre);
    engine->Step();
    input.MoveTo(centre + eng::Vec2{2, 0});
    engine->Step();
    input.Release();
    engine->Step();
    EXPECT_EQ(counter->taps, 1);

    // The wheel is the engine's two-finger pinch: it zooms and is no tap, even mid-press.
    const float size = camera->size;
    input.Wheel(3);
    engine->Step();
    EXPECT_LT(camera->size, size) << "wheel away from the user zooms in";
    input.PressAt(centre);
    engine->Step();
    input.Wheel(-2);
    engine->Step();
    input.Release();
    engine->Step();
    EXPECT_EQ(counter->taps, 1) << "a pinch never ends in a tap";

    // In the enemies' turn a press moves nothing, but its release is still a tap.
    GameManager::Instance->gameState = GameStates::EnemyTurn;
    eng::Vec3 before = CameraAt();
    input.PressAt(centre);
    engine->Step();
    input.MoveTo(centre + eng::Vec2{120, 0});
    engine->Step();
    input.Release();
    engine->Step();
    EXPECT_EQ(CameraAt(), before);
    EXPECT_EQ(counter->taps, 2);
    GameManager::Instance->gameState = GameStates::PlayerTurn;

    // A press during a glide stops it where it is and lets its waiter go on.
    int arrived = 0;
    hub->CenterMap(eng::Vec3{6, 0, 0}, [&] { ++arrived; }, true);
    engine->Step();
    input.PressAt(centre);
    engine->Step();
    EXPECT_FALSE(Move().isMove);
    EXPECT_EQ(arrived, 1);
    input.Release();
    engine->Step();
}

TEST_F(CameraHub, ShakeVisitsItsPathAndEndsExactlyAtItsStart) {
    CameraController* shaker = ScreenManager::Instance->cameraController.get();
    ASSERT_NE(shaker, nullptr);
    camera->gameObject()->SetLocalPosition({1.25f, -0.5f, -10});
    const eng::Vec3 start = CameraAt();
    shaker->Shake();
    engine->Step();
    EXPECT_NE(CameraAt(), start);
    engine->RunFor(3);
    EXPECT_EQ(CameraAt(), start);
}

}  // namespace
