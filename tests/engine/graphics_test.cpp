/*
 * Draws small scenes in software and checks single pixels of the saved frames, covering world
 * sprites, interface elements, masks, flips and placeholders. Tests build a scene through the
 * helpers, and Shot gives the image file that ExpectPixels reads. Expected places are worked out
 * by hand from the scale of 90 pixels per world unit, with y running up in the scene and down in
 * the image. The remaining tests cover which pictures stay cached, and what the graphics can
 * answer without a renderer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "graphics_test_util.h"

using namespace eng;
using gfx_test::Near;
using gfx_test::Png;
using gfx_test::Rgb;

namespace {

struct GraphicsDraw : gfx_test::SoftwareFixture {
    // 320 x 180 pixels, camera size 1: 90 pixels per world unit, world (0,0) at pixel (160,90).
    Camera* MakeCamera() {
        auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
        cam->size = 1;
        cam->background = Color::Hex(0x102030);
        return cam;
    }
    // A size of {0, 0} makes the sprite use the picture's natural size. The position is set before
    // the renderer is added, and the colour tints the picture, so "White" serves for any plain
    // colour.
    SpriteRenderer* Sprite(const std::string& name, const std::string& picture, Vec3 pos, Vec2 size,
                           Color c = Color::White()) {
        auto* o = scene.CreateObject(name);
        o->SetLocalPosition(pos);
        auto* s = o->AddComponent<SpriteRenderer>(picture, size);
        s->SetColor(c);
        return s;
    }
};

// The same colour as the camera's background in MakeCamera; the two must change together.
const Rgb kBackground{0x10, 0x20, 0x30};

// One pixel to look at, with the colour it must have and the reason, which is printed when it
// differs.
struct PixelCase {
    int x, y;
    Rgb expected;
    const char* why;
};

void ExpectPixels(const Png& png, const std::vector<PixelCase>& cases) {
    // Leaves only this helper when the image could not be read; the calling test goes on but is
    // marked as failed.
    ASSERT_TRUE(png.ok());
    for (const auto& c : cases) {
        Rgb got = png.At(c.x, c.y);
        EXPECT_TRUE(Near(got, c.expected)) << c.why << " at (" << c.x << "," << c.y << "): got " << gfx_test::ToString(got)
                                           << ", expected " << gfx_test::ToString(c.expected);
    }
}

}  // namespace

TEST_F(GraphicsDraw, WorldDepthInterfaceAlphaAndMasksLandOnTheExpectedPixels) {
    MakeCamera();
    // Green is made first, so only its smaller z can bring it in front of red.
    Sprite("Green", "White", {0.5f, -0.25f, -1}, {1, 1}, Color(0, 1, 0));
    // Green covers 160..250 x 67.5..157.5, so (180, 100) lies in both sprites and shows which is
    // in front. (230, 150) lies in green alone, below the middle because its y is negative.
    Sprite("Red", "Red", {0, 0, 0}, {1, 1});  // pixels 115..205 x 45..135
    // Equal depth: the higher order is drawn later, whatever the hierarchy says.
    Sprite("Yellow", "White", {-1.2f, -0.6f, 0}, {0.4f, 0.4f}, Color(1, 1, 0))->SetOrder(1);
    // Cyan spans x 25..61 and yellow 34..70, both about y = 144. So x = 52 shows the order where
    // they overlap and x = 30 shows cyan alone.
    Sprite("Cyan", "White", {-1.3f, -0.6f, 0}, {0.4f, 0.4f}, Color(0, 1, 1));
    // Turned 60 degrees about its vertical axis: half as wide (22.5 pixels about x = 52).
    Sprite("Card", "White", {-1.2f, 0.6f, 0}, {0.5f, 0.5f})->gameObject()->SetLocalEulerAngles({0, 60, 0});

    auto* canvas = MakeCanvas();
    // One interface unit is one pixel here, counted from the middle of the screen: the square
    // covers 130..150 x 80..100, over the red sprite.
    UiObject("Blue", canvas, {-20, 0, 0}, {20, 20})->AddComponent<Image>("", Color(0, 0, 1));
    // Half white over pure red: red stays 255, while green and blue become 0.5 x 255, about 128.
    UiObject("Veil", canvas, {-30, -30, 0}, {10, 10})->AddComponent<Image>("", Color(1, 1, 1, 0.5f));
    // Outer mask: pixels 240..280 x 20..60; the inner one 260..310 x 20..60.
    auto* outer = UiObject("Outer", canvas, {100, 50, 0}, {40, 40});
    outer->AddComponent<Mask>();
    // Spans x 210..310 at y 30..36 unclipped, so the pixels at x = 230 and 290 would be yellow
    // without the mask.
    UiObject("Yellow", outer, {0, 7, 0}, {100, 6})->AddComponent<Image>("", Color(1, 1, 0));
    auto* inner = UiObject("Inner", outer, {25, 0, 0}, {50, 40});
    inner->AddComponent<Mask>();
    // Placed relative to the inner mask, whose centre is at x = 285, it would span 185..385. Both
    // masks together leave only 260..280.
    UiObject("Magenta", inner, {0, -7, 0}, {200, 6})->AddComponent<Image>("", Color(1, 0, 1));

    Png png(Shot());
    ExpectPixels(png, {
                          {140, 60, {255, 0, 0}, "red sprite at its world position"},
                          {110, 60, kBackground, "left of the red sprite"},
                          {180, 100, {0, 255, 0}, "the smaller z is in front"},
                          {230, 150, {0, 255, 0}, "world y runs up the screen"},
                          {52, 144, {255, 255, 0}, "higher order in front at equal depth"},
                          {30, 144, {0, 255, 255}, "lower order still shows beside it"},
                          {52, 36, {255, 255, 255}, "the turned card's middle"},
                          {35, 36, kBackground, "the turned card is narrower"},
                          {140, 90, {0, 0, 255}, "interface over the world"},
                          {130, 120, {255, 128, 128}, "half-transparent white over red"},
                          {250, 33, {255, 255, 0}, "inside the mask"},
                          {230, 33, kBackground, "clipped left of the mask"},
                          {290, 33, kBackground, "clipped right of the mask"},
                          {270, 47, {255, 0, 255}, "inside both masks"},
                          {250, 47, kBackground, "outside the inner mask"},
                          {300, 47, kBackground, "outside the outer mask: nested masks intersect"},
                      });
}

TEST_F(GraphicsDraw, TheInterfaceFollowsChangesBetweenFrames) {
    // The interface pass keeps its list while the tree stands: each change here must still show.
    MakeCamera();
    auto* canvas = MakeCanvas();
    auto* mask = UiObject("Mask", canvas, {100, 50, 0}, {40, 40});
    auto* clip = mask->AddComponent<Mask>();
    auto* bar = UiObject("Bar", mask, {0, 7, 0}, {100, 6});
    bar->AddComponent<Image>("", Color(1, 1, 0));
    auto* blue = UiObject("Blue", canvas, {-20, 0, 0}, {20, 20});
    auto* image = blue->AddComponent<Image>("", Color(0, 0, 1));
    // The first frame fills the kept list, so the changes below are made to a tree that has
    // already been drawn.
    ExpectPixels(Png(Shot()), {{230, 33, kBackground, "clipped by the mask"}, {140, 90, {0, 0, 255}, "blue"}});

    // The bar reaches from 210 to 310, so its pixel at x = 230 appears once nothing clips it.
    clip->SetEnabled(false);
    image->SetColor(Color(1, 0, 0));
    // Moves the square from x = 140 to x = 100, and the new green one takes its old place. A stale
    // list would still show blue at (140, 90).
    blue->SetLocalPosition({-60, 0, 0});
    UiObject("Green", canvas, {-20, 0, 0}, {20, 20})->AddComponent<Image>("", Color(0, 1, 0));
    ExpectPixels(Png(Shot()), {{230, 33, {255, 255, 0}, "the mask switched off"},
                               {140, 90, {0, 255, 0}, "an element added"},
                               {100, 90, {255, 0, 0}, "an element moved and recoloured"}});
}

TEST_F(GraphicsDraw, RotationFlipAndNaturalSize) {
    MakeCamera();
    // No size: the picture's own 200 x 50 pixels at 100 per unit, i.e. 2 x 0.5 units = 180 x 45 px.
    Sprite("Wide", "Wide", {0, 0.6f, 0}, {0, 0});
    // Turned a quarter: 45 wide and 180 tall about (80, 90).
    auto* turned = Sprite("Turned", "Wide", {-0.8889f, 0, 0}, {0, 0}, Color(0, 0, 1));
    // -0.8889 x 90 is -80, which puts the centre at x = 80. The half width of 90 px now runs up
    // and down, from y = 0 to 180.
    turned->gameObject()->SetLocalEulerAngles({0, 0, 90});
    // Flag: red left half, white right half. A negative scale mirrors it in place; flipX on top
    // of that mirrors it back.
    Sprite("Mirrored", "Flag", {1.2f, -0.6f, 0}, {0.5f, 0.5f})->gameObject()->SetLocalScale({-1, 1, 1});
    // Centred at x = 214 and 45 px wide, so 200 lies in its left half and 228 in its right.
    auto* twice = Sprite("Twice", "Flag", {0.6f, -0.6f, 0}, {0.5f, 0.5f});
    twice->gameObject()->SetLocalScale({-1, 1, 1});
    // The flip and the negative scale multiply, so the two cancel and the flag reads as in its
    // file.
    twice->SetFlip(true, false);
    EXPECT_EQ(engine.graphics().NaturalSize("Wide"), Vec2(200, 50));

    Png png(Shot());
    ExpectPixels(png, {
                          {160 + 85, 36, {255, 255, 255}, "natural width reaches 90 px right of centre"},
                          {160 + 95, 36, kBackground, "and no further"},
                          {80, 10, {0, 0, 255}, "rotated sprite is tall"},
                          {110, 100, kBackground, "rotated sprite is narrow"},
                          {255, 144, {255, 255, 255}, "mirrored: white on the left"},
                          {282, 144, {255, 0, 0}, "mirrored: red on the right"},
                          {200, 144, {255, 0, 0}, "mirrored twice: red on the left"},
                          {228, 144, {255, 255, 255}, "mirrored twice: white on the right"},
                      });
}

TEST_F(GraphicsDraw, MissingPictureIsAPlaceholderWarnedOnce) {
    MakeCamera();
    // Warnings are counted over the whole log, so earlier ones have to go first.
    Log::Clear();
    auto* s = Sprite("Ghost", "Nope/Missing", {0, 0, 0}, {1, 1});
    Png first(Shot("a.png"));
    s->SetColor(Color(1, 1, 1, 0.9f));  // another frame asking for the same picture
    Png second(Shot("b.png"));
    ASSERT_TRUE(second.ok());
    // The wider tolerance of 10 asks for a clear difference from the background, not just a
    // rounding one.
    EXPECT_FALSE(Near(second.At(160, 90), kBackground, 10)) << "the placeholder is drawn";
    EXPECT_FALSE(Near(second.At(160, 90), {255, 255, 255}, 10)) << "tinted, not plain white";
    auto warnings = std::count_if(Log::Lines().begin(), Log::Lines().end(), [](const LogLine& l) {
        return l.level == LogLevel::Warning && l.text.find("Nope/Missing") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(engine.graphics().MissingPictures(), std::vector<std::string>{"Nope/Missing"});
    // A picture that cannot be found still has a size, 100 x 100, so a sprite without a size of
    // its own keeps an extent.
    EXPECT_EQ(engine.graphics().NaturalSize("Nope/Missing"), Vec2(100, 100));
}

TEST_F(GraphicsDraw, ReleaseUnusedKeepsPicturesStillNamedEvenWhenInactive) {
    MakeCamera();
    auto* red = Sprite("Red", "Red", {0, 0, 0}, {1, 1});
    auto* gone = Sprite("Gone", "White", {1, 0, 0}, {0.5f, 0.5f});
    auto* canvas = MakeCanvas();
    auto* wide = UiObject("Wide", canvas, {0, 0, 0}, {100, 25});
    wide->AddComponent<Image>("Wide");
    // Pictures are cached by being drawn, so a frame has to run while all three are visible.
    engine.Step();
    Graphics& g = engine.graphics();
    ASSERT_TRUE(g.IsPictureCached("Red"));
    ASSERT_TRUE(g.IsPictureCached("White"));
    ASSERT_TRUE(g.IsPictureCached("Wide"));

    Destroy(gone->gameObject());
    // Hidden but not destroyed, unlike the white sprite: being named by an object in the scene is
    // what keeps a picture, not being drawn.
    red->gameObject()->SetActive(false);
    engine.Step();
    // Returns how many pictures were dropped. Only "White" is no longer named by anything.
    EXPECT_EQ(g.ReleaseUnused(scene), 1u);
    EXPECT_FALSE(g.IsPictureCached("White"));
    EXPECT_TRUE(g.IsPictureCached("Red")) << "an inactive sprite still names it";
    EXPECT_TRUE(g.IsPictureCached("Wide")) << "an Image names it";
    EXPECT_EQ(g.ReleaseUnused(scene), 0u);
}

TEST(GraphicsBackends, HeadlessMeasuresWithoutARenderer) {
    Engine engine;  // headless
    Graphics& g = engine.graphics();
    EXPECT_EQ(g.renderer(), nullptr);
    g.SetAssetsRoot(std::filesystem::path(VORLINS_TESTS_DIR) / "engine" / "data");
    // The size comes from the picture file itself, so layout can be measured with no renderer.
    EXPECT_EQ(g.NaturalSize("Wide"), Vec2(200, 50));
    // There is no frame to read back, so saving reports failure by returning false.
    EXPECT_FALSE(g.SaveScreenshot(std::filesystem::temp_directory_path() / "vorlins-never.png"));
    EXPECT_EQ(g.PixelSize(), Vec2(1280, 720));
}

TEST(GraphicsBackends, AssetsRootComesFromTheEnvironment) {
    ::setenv("VORLINS_ASSETS_DIR", "/tmp/vorlins-elsewhere", 1);
    {
        // In its own block so that this engine is gone before the next is built. The root is taken
        // over as given, and the folder need not exist.
        Engine engine;
        EXPECT_EQ(engine.graphics().assetsRoot(), std::filesystem::path("/tmp/vorlins-elsewhere"));
    }
    ::unsetenv("VORLINS_ASSETS_DIR");
    Engine engine;
    // Without the variable the root falls back to the macro of the same name, a path fixed when
    // the tests are built.
    EXPECT_EQ(engine.graphics().assetsRoot(), std::filesystem::path(VORLINS_ASSETS_DIR));
}
