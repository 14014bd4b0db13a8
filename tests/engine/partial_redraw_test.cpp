// A frame drawn again only where it changed must show what drawing it whole shows: after each
// kind of change, the surface as the partial redraw left it against a fresh whole frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "graphics_test_util.h"

namespace {

using namespace eng;
using gfx_test::Png;

// On the software surface, and in a window whose surface keeps the frame (with smooth scaling).
struct PartialRedraw : gfx_test::SoftwareFixture, ::testing::WithParamInterface<Backend> {
    PartialRedraw()
        : SoftwareFixture(GetParam() == Backend::Desktop ? gfx_test::DummyWindowOptions() : gfx_test::SoftwareOptions()) {}

    SpriteRenderer* red = nullptr;
    SpriteRenderer* white = nullptr;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Label* label = nullptr;
    Image* flag = nullptr;

    // 90 pixels per world unit; a masked panel with a label and a picture over two sprites.
    void Build() {
        auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
        cam->size = 1;
        cam->background = Color::Hex(0x102030);
        red = scene.CreateObject("Red")->AddComponent<SpriteRenderer>("Red", Vec2{1, 1});
        auto* w = scene.CreateObject("White");
        w->SetLocalPosition({0.6f, 0.2f, -1});
        white = w->AddComponent<SpriteRenderer>("White", Vec2{0.5f, 0.5f});
        white->SetColor(Color(0.2f, 0.8f, 0.4f, 0.7f));
        canvas = MakeCanvas();
        panel = UiObject("Panel", canvas, {-80, -40, 0}, {120, 60});
        panel->AddComponent<Mask>();
        panel->AddComponent<Image>("", Color(0, 0, 0, 0.5f));
        auto* text = UiObject("Label", panel, {0, 10, 0}, {120, 30});
        label = text->AddComponent<Label>("12", 18);
        auto* picture = UiObject("Flag", panel, {40, -10, 0}, {50, 50});
        flag = picture->AddComponent<Image>("Flag");
    }

    // Pixels that differ between the surface as drawn and the same frame drawn whole.
    int Differences(const std::string& name) {
        auto kept = dir / (name + "_kept.png");
        EXPECT_TRUE(engine.graphics().SaveScreenshot(kept));  // the surface as it stands
        Png a(kept), b(Shot(name + "_whole.png"));
        if (!a.ok() || !b.ok()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += !gfx_test::Near(a.At(x, y), b.At(x, y), 0);
        return n;
    }

    struct Case {
        const char* what;
        std::function<void(PartialRedraw&)> change;
    };
    // Each change in turn, drawn only where it changed, against the same frame drawn whole.
    void ExpectEachAsAWholeDraw(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            const uint64_t whole = engine.graphics().drawStats().wholeFrames;
            c.change(*this);
            engine.Step();
            EXPECT_EQ(engine.graphics().drawStats().wholeFrames, whole) << c.what << ": drawn whole";
            EXPECT_EQ(Differences(c.what), 0) << c.what;
        }
    }
};

TEST_P(PartialRedraw, EachChangeLeavesTheFrameAsAWholeDrawWould) {
    Build();
    engine.Step();
    ExpectEachAsAWholeDraw({
        {"a sprite moved", [](PartialRedraw& t) { t.white->gameObject()->SetLocalPosition({0.1f, -0.3f, -1}); }},
        {"a sprite turned", [](PartialRedraw& t) { t.white->gameObject()->SetLocalEulerAngles({0, 0, 33}); }},
        {"a sprite brought behind another", [](PartialRedraw& t) { t.white->gameObject()->SetLocalPosition({0.1f, -0.3f, 1}); }},
        {"a colour faded", [](PartialRedraw& t) { t.red->SetAlpha(0.4f); }},
        {"a text changed", [](PartialRedraw& t) { t.label->SetText("1234"); }},
        {"a masked picture moved past the mask", [](PartialRedraw& t) { t.flag->gameObject()->SetLocalPosition({70, 5, 0}); }},
        {"the mask moved", [](PartialRedraw& t) { t.panel->SetLocalPosition({-60, -30, 0}); }},
        {"a sprite removed", [](PartialRedraw& t) { Destroy(t.red->gameObject()); }},
        {"a sprite added", [](PartialRedraw& t) {
             auto* o = t.scene.CreateObject("New");
             o->SetLocalPosition({-1, 0.5f, -2});
             o->AddComponent<SpriteRenderer>("Flag", Vec2{0.4f, 0.3f});
         }},
        {"a panel switched off", [](PartialRedraw& t) { t.panel->SetActive(false); }},
    });
}

// A one-colour veil much bigger than the screen, off centre, over the sprites and under the panel.
TEST_P(PartialRedraw, ChangesUnderAVeilPastTheScreensEdgesShowWhatAWholeDrawWould) {
    Build();
    auto* veil = UiObject("Veil", canvas, {90, -40, 0}, {1300, 700});
    veil->SetSiblingIndex(0);
    veil->AddComponent<Image>("Veil");
    engine.Step();
    EXPECT_LT(engine.graphics().pictures().cachedPixels(), 1300u * 700u) << "no copy of the veil's whole size";
    ExpectEachAsAWholeDraw({
        {"a sprite moved", [](PartialRedraw& t) { t.white->gameObject()->SetLocalPosition({0.1f, -0.3f, -1}); }},
        {"a colour faded", [](PartialRedraw& t) { t.red->SetAlpha(0.4f); }},
        {"a text changed", [](PartialRedraw& t) { t.label->SetText("1234"); }},
        {"the mask moved", [](PartialRedraw& t) { t.panel->SetLocalPosition({-60, -30, 0}); }},
    });
}

TEST_P(PartialRedraw, AStillFrameDrawsNothingAndASmallChangeDrawsLittle) {
    Build();
    engine.Step();
    const Graphics::DrawStats before = engine.graphics().drawStats();
    scene.MarkDirty();
    engine.Step();
    EXPECT_EQ(engine.graphics().drawStats().frames, before.frames) << "nothing changed, nothing drawn";
    white->gameObject()->SetLocalEulerAngles({0, 0, 10});
    engine.Step();
    const Graphics::DrawStats after = engine.graphics().drawStats();
    EXPECT_EQ(after.frames, before.frames + 1);
    // The turned sprite is 45 pixels square: its old and new corners, not the 320 x 180 screen.
    EXPECT_LT(after.pixels - before.pixels, 70u * 70u);
}

INSTANTIATE_TEST_SUITE_P(Backends, PartialRedraw, ::testing::Values(Backend::Software, Backend::Desktop),
                         [](const auto& info) { return info.param == Backend::Desktop ? "Window" : "Surface"; });

}  // namespace
