// The map screen's camera: the glide that centres the map, and the player's drag, wheel and taps
// through the camera hub, as the pointer brings them.
#include "engine/camera.h"
#include "engine/input.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/CameraMoveController.h"
#include "frame/ui/SwipeController.h"
#include <array>
#include <fstream>
#include <sstream>

#include "map/MapScreenGame.h"
#include "support/Runner.h"
#include "village/screens/VillageScreen.h"

namespace maptest {
namespace {

class MapCamera : public MapScreenGame {
public:
    eng::Camera& Cam() { return *Screen()->camera; }
    eng::Vec3 CameraAt() { return Cam().gameObject()->localPosition(); }
    SwipeController& Hub() { return *Screen()->swipeController; }
    eng::Vec2 ScreenPointOf(eng::GameObject& o) { return Cam().WorldToScreen(o.position()); }
    eng::Vec3 WorldOf(Sector& s) { return ViewOf(s).gameObject()->position(); }
    void TapAt(eng::Vec2 p) {
        engine->input().PressAt(p);
        Step();
        engine->input().Release();
        Step();
    }
    void LookAt(Sector& s) {
        eng::Vec3 at = WorldOf(s);
        Cam().gameObject()->SetLocalPosition({at.x, at.y, -10});
        Step();
    }
};

TEST_F(MapCamera, CentringGlidesThereAndItsWaiterGoesOnOnceWhateverEndsTheGlide) {
    ASSERT_NE(Screen()->swipeController, nullptr);
    Sector& far = At(2, 6);
    const eng::Vec3 target = WorldOf(far);
    enum class End { Arrival, Replaced, Refused, ClosedMap, Load, Press };
    const struct {
        const char* name;
        End end;
    } cases[] = {
        {"arrival", End::Arrival},         {"a later glide replaces it", End::Replaced},
        {"refused under dontStop", End::Refused}, {"the map closes", End::ClosedMap},
        {"a load rebuilds the map", End::Load}, {"the player presses the map", End::Press},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Screen()->IsOpened()) ScreenManager::Instance->OpenScreen(Screen());
        LookAt(Home());
        int done = 0, other = 0;
        if (c.end == End::Refused) Screen()->CenterMap(WorldOf(Home()), [&] { ++other; }, true);
        Screen()->CenterMap(ViewOf(far).GetLocalPosition(), [&] { ++done; });
        if (c.end == End::Refused) {
            EXPECT_EQ(done, 1) << "refused at once";
            engine->RunFor(5);
            EXPECT_EQ(other, 1);
            continue;
        }
        Step();
        EXPECT_EQ(done, 0) << "a glide takes time";
        EXPECT_NE(CameraAt().x, target.x);
        switch (c.end) {
            case End::Arrival: {
                engine->RunFor(5);
                // The outer ring: as near the clear part's middle as the view may go over the map.
                CameraBordersController& borders = *Hub().cameraBordersController;
                const eng::Vec3 offset = borders.ClearCentreOffset();
                const eng::Vec3 allowed = borders.Clamped({target.x - offset.x, target.y - offset.y, -10});
                EXPECT_NEAR(CameraAt().x, allowed.x, 0.02);
                EXPECT_NEAR(CameraAt().y, allowed.y, 0.02);
                break;
            }
            case End::Replaced:
                Screen()->CenterMap(ViewOf(Home()).GetLocalPosition(), [&] { ++other; });
                EXPECT_EQ(done, 1);
                engine->RunFor(5);
                EXPECT_EQ(other, 1);
                break;
            case End::ClosedMap:
                ScreenManager::Instance->OpenScreen(ScreenManager::Instance->villageScreen);
                break;
            case End::Load:
                Screen()->Initialize();
                Screen()->GenerateMap();
                break;
            case End::Press:
                engine->input().PressAt(engine->scene().screenSize() * 0.5f);
                Step();
                engine->input().Release();
                Step();
                break;
            case End::Refused:
                break;
        }
        EXPECT_EQ(done, 1);
        engine->RunFor(1);
        EXPECT_EQ(done, 1) << "exactly once";
        EXPECT_FALSE(Hub().IsGliding());
    }
}

TEST_F(MapCamera, CentringWhileTheMapIsClosedMovesOnlyTheMapsOwnView) {
    ScreenManager::Instance->OpenScreen(ScreenManager::Instance->villageScreen);
    const eng::Vec3 villageView = CameraAt();
    int done = 0;
    Screen()->CenterMap(ViewOf(Home()).GetLocalPosition(), [&] { ++done; });
    EXPECT_EQ(done, 1) << "nobody waits for a map no one sees";
    EXPECT_EQ(CameraAt(), villageView);
    // Opened, the map shows the point in the middle of what the HUD leaves clear.
    ScreenManager::Instance->OpenScreen(Screen());
    const eng::Vec3 offset = Hub().cameraBordersController->ClearCentreOffset();
    EXPECT_NEAR(CameraAt().x + offset.x, WorldOf(Home()).x, 1e-4);
    EXPECT_NEAR(CameraAt().y + offset.y, WorldOf(Home()).y, 1e-4);
}

TEST_F(MapCamera, TheMouseDragsAndZoomsTheMapWithinItsBorders) {
    eng::Input& input = engine->input();
    LookAt(*Map().GetCentralSector());
    const eng::Vec2 centre = engine->scene().screenSize() * 0.5f;
    // Dragging right shows what lies to the left.
    input.PressAt(centre);
    Step();
    for (int i = 1; i <= 10; ++i) {
        input.MoveTo(centre + eng::Vec2{15.0f * i, 0});
        Step();
    }
    input.Release();
    Step();
    EXPECT_LT(CameraAt().x, -0.5f);

    // However far the drag goes, the view stays over the map and a margin round it.
    float left = 0, right = 0;
    for (Sector* s : Map().GetAllSectors()) {
        left = std::min(left, WorldOf(*s).x);
        right = std::max(right, WorldOf(*s).x);
    }
    for (int i = 0; i < 12; ++i) {
        input.PressAt(centre);
        Step();
        input.MoveTo(centre + eng::Vec2{500, 0});
        Step();
        input.Release();
        Step();
    }
    // The clear part's left edge: what lies under the unit cards may reach past it.
    const float width = 2 * Cam().size * Cam().aspect();
    const float clearLeft = CameraAt().x + (Hub().cameraBordersController->clearView.x - 0.5f) * width;
    EXPECT_GE(clearLeft, left - 2.0f);
    EXPECT_LE(clearLeft, left);

    // The wheel zooms in and out within the camera's limits.
    const float size = Cam().size;
    input.Wheel(3);
    Step();
    EXPECT_LT(Cam().size, size);
    for (int i = 0; i < 40; ++i) {
        input.Wheel(-3);
        Step();
    }
    EXPECT_FLOAT_EQ(Cam().size, 4) << "zoomed out as far as it goes";
    const eng::Rect clear = Hub().cameraBordersController->clearView;
    EXPECT_LE(CameraAt().x + (clear.x + clear.w - 0.5f) * 2 * Cam().size * Cam().aspect(), right + 2.0f)
        << "the borders follow the zoom";
}

TEST_F(MapCamera, TapsReachTheMapsOwnObjectsThroughTheTouchSurface) {
    ITroll& finder = Place(TrollTypes::FINDER, Home(), 10);
    // Two sectors off, out of reach of the Finder's buttons, which would take the tap first.
    Sector& second = SecondRing();
    ITroll& warrior = Place(TrollTypes::WARRIOR, second, 10);
    Show(finder);
    LookAt(Home());
    // A tap on another Vorlin's figure selects it and shows its buttons.
    ASSERT_TRUE(warrior.walker->figure);
    auto* figure = dynamic_cast<eng::Component*>(warrior.walker->figure.get());
    ASSERT_NE(figure, nullptr);
    TapAt(ScreenPointOf(*figure->gameObject()));
    EXPECT_EQ(Screen()->GetCurTroll(), &warrior);
    engine->RunFor(1);
    // Its selection centred the map on it, past the borders a press keeps to: settle there first.
    Screen()->swipeController->CheckBorders();
    // A tap on its Go button walks it there.
    Sector& to = *Map().GetNeighbours(second)[4];
    ActionView* go = Button(to, ActionTypes::Go);
    ASSERT_NE(go, nullptr);
    TapAt(ScreenPointOf(*go->gameObject()));
    engine->RunFor(3);
    EXPECT_EQ(warrior.walker->GetSector(), &to);
}

// The screen rectangle (x, y, width, height) a runner's tree gives an object; zeros without one.
std::array<float, 4> RectIn(const std::filesystem::path& tree, const std::string& path) {
    std::ifstream in(tree);
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream cols(line);
        std::string name, state, rect;
        std::getline(cols, name, '\t');
        std::getline(cols, state, '\t');
        std::getline(cols, rect, '\t');
        if (name != path) continue;
        std::array<float, 4> r{};
        std::stringstream parts(rect);
        std::string part;
        for (float& v : r)
            if (std::getline(parts, part, ',')) v = std::stof(part);
        return r;
    }
    ADD_FAILURE() << path << " is not in " << tree;
    return {};
}

class MapCameraRunner : public test::GameFixture {};

TEST_F(MapCameraRunner, TheMouseDragsTheMapAndTheWheelZoomsIt) {
    auto out = test::ScreensFolder("map-camera-1280x720");
    std::string log;
    ASSERT_EQ(test::RunScript(dataDir, kDeviceId, "map/scripts/map_camera.txt", out, "1280x720", "en", log), 0) << log;
    const std::string village = "MapWorld/Sectors/VillageView/BG";
    auto open = RectIn(out / "camera_open.txt", village);
    auto dragged = RectIn(out / "camera_dragged.txt", village);
    auto in = RectIn(out / "camera_zoomed_in.txt", village);
    auto outward = RectIn(out / "camera_zoomed_out.txt", village);
    EXPECT_NEAR(dragged[0] - open[0], 260, 20) << "the map follows the mouse";
    EXPECT_NEAR(dragged[1], open[1], 2);
    EXPECT_GT(in[2], dragged[2] * 1.05f) << "the wheel away from the player zooms in";
    EXPECT_LT(outward[2], in[2] * 0.8f) << "and towards the player zooms out";
    EXPECT_GT(std::filesystem::file_size(out / "camera_zoomed_in.png"), 10000u);
}

}  // namespace
}  // namespace maptest
