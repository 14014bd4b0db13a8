// The fog's edge on the map, read from the drawn frame: around the village two rings are clear and
// the rest is fogged. Inside the fogged sectors, and past the map's edge, every pixel is fog (no
// ground, no gap, no black); in the clear sectors no fog lies farther than 20 px (at 1280x720)
// from a fogged one. Looked at round the village and at the map's lower-left corner as far as the
// camera goes. Pictures are written when VORLINS_SHOTS_DIR names a folder.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/MapShotGame.h"
#include "engine/camera.h"
#include "engine/graphics_test_util.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/SwipeController.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorsView.h"
#include "units/ActionsGame.h"

namespace maptest {
namespace {

// The clouds' and the fog sea's colours and their blends: a light, slightly blue grey.
bool IsFog(gfx_test::Rgb c) { return c.r >= 140 && c.b >= c.g && c.g >= c.r - 2 && c.b - c.r >= 5 && c.b - c.r <= 45; }

enum class Look { Clear, Fogged, Ignored };

struct Hex {
    eng::Vec2 at;
    Look look;
};

struct Faults {
    int holes = 0, spill = 0;
    std::string firstHole, firstSpill;
};

// Past the edge (positive) or inside (negative) a pointy-top hex, in pixels.
float EdgeDistance(eng::Vec2 p, eng::Vec2 centre, float ppu) {
    const float dx = std::fabs(p.x - centre.x), dy = std::fabs(p.y - centre.y);
    return std::max(dx, 0.5f * dx + 0.8660254f * dy) - 0.866f * ppu;
}

Faults Read(const std::filesystem::path& frame, const std::vector<Hex>& hexes, float ppu, float spillLimit) {
    gfx_test::Png png(frame);
    EXPECT_TRUE(png.ok()) << frame;
    Faults f;
    if (!png.ok()) return f;
    const int w = png.width(), h = png.height();
    // Clear of the HUD: the cards on the left, the buttons in the corners and the cells below.
    for (int y = int(h * 0.16f); y < int(h * 0.82f); ++y)
        for (int x = int(w * 0.26f); x < int(w * 0.86f); ++x) {
            const eng::Vec2 p{x + 0.5f, y + 0.5f};
            const Hex* in = nullptr;
            float nearestFog = 1e9f;
            for (const Hex& hex : hexes) {
                const float d = EdgeDistance(p, hex.at, ppu);
                if (d <= 0 && !in) in = &hex;
                if (hex.look == Look::Fogged) nearestFog = std::min(nearestFog, d);
            }
            const gfx_test::Rgb c = png.At(x, y);
            const std::string where = std::to_string(x) + "," + std::to_string(y) + " " + gfx_test::ToString(c);
            if (in && in->look == Look::Ignored) continue;
            if (in && in->look == Look::Clear) {
                if (nearestFog > spillLimit && IsFog(c) && f.spill++ == 0) f.firstSpill = where;
            } else if ((!in || EdgeDistance(p, in->at, ppu) < -2) && !IsFog(c) && f.holes++ == 0) {
                f.firstHole = where;
            }
        }
    return f;
}

class FogEdgeShots : public ::testing::TestWithParam<test::MapShot> {};

TEST_P(FogEdgeShots, FogHidesTheFoggedSectorsOnly) {
    const char* out = std::getenv("VORLINS_SHOTS_DIR");
    const test::MapShot shot = GetParam();
    test::ShotGame<unitstest::ActionsGame> g;
    g.Start(shot);
    eng::Engine& e = g.E();
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mapScreen);
    auto& map = *MapManager::Instance->sectorsStructure;
    Sector& village = *map.GetCentralSector();
    auto ring = [&](Sector* s) {
        for (int r = 0; r <= 12; ++r) {
            if (s == &village && r == 0) return 0;
            auto around = map.GetNeighbours(village, r);
            if (r > 0 && std::find(around.begin(), around.end(), s) != around.end()) return r;
        }
        return 12;
    };
    int i = 0;
    for (Sector* s : map.GetAllSectors()) {
        if (ring(s) >= 3) s->walkPlace->Fog();
        if (s != &village) s->surface.surfaceType = (i++ % 2) ? SurfaceTypes::Forest : SurfaceTypes::Field;
        s->resource.findKind = FindKinds::None;
    }
    for (Sector* s : map.GetAllSectors()) {
        s->UpdateView();
        SectorsView::ViewOf(*s)->UpdateFogInMoment();
    }
    sm->mapScreen->CloseActions();
    e.RunFor(1.5);

    eng::Camera& cam = *sm->mapScreen->camera;
    const float ppu = cam.PixelsPerUnit();
    const float spillLimit = 20.0f * shot.h / 720;
    const auto dir = out ? std::filesystem::path(out) : test::FreshFolder("fog-edge");
    auto look = [&](const std::string& name) {
        e.scene().MarkDirty();
        e.RunFor(0.1);
        std::vector<Hex> hexes;
        for (Sector* s : map.GetAllSectors()) {
            const int r = ring(s);
            hexes.push_back({cam.WorldToScreen(SectorsView::ViewOf(*s)->gameObject()->position()),
                             r >= 3 ? Look::Fogged : r == 2 ? Look::Clear : Look::Ignored});
        }
        test::SaveShot(e, shot, "fog_edge", name);
        const std::string tag = std::to_string(shot.w) + "x" + std::to_string(shot.h) + "_" + shot.lang;
        const std::filesystem::path file = dir / ("fog_edge_" + name + "_" + tag + ".png");
        // The fog is read from the written frame, kept only when VORLINS_SHOTS_DIR asks for it.
        if (!out) {
            ASSERT_TRUE(e.SaveScreenshot(file));
        }
        const Faults f = Read(file, hexes, ppu, spillLimit);
        EXPECT_EQ(f.holes, 0) << name << ": not fog inside the fog or past the map's edge, first at " << f.firstHole;
        EXPECT_EQ(f.spill, 0) << name << ": fog more than " << spillLimit << " px into a clear sector, first at "
                              << f.firstSpill;
    };
    const eng::Vec3 mid = SectorsView::ViewOf(village)->gameObject()->position();
    cam.gameObject()->SetLocalPosition({mid.x, mid.y, -10});
    look("village");
    // As far to the lower left as the camera's borders let it go.
    cam.gameObject()->SetLocalPosition({-100, -100, -10});
    sm->mapScreen->swipeController->cameraBordersController->SetupBorders();
    sm->mapScreen->swipeController->cameraBordersController->CheckBorders();
    look("lower_left");
    if (!out) std::filesystem::remove_all(dir);
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, FogEdgeShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace maptest
