/*
 * Checks what the drawing caches keep, reuse and drop: a generic least-recently-used cache, the
 * text textures, and the pictures rasterised for the sizes they are drawn at. Most tests step the
 * engine to draw a frame and compare a counter of rasterisations or cached pixels before and
 * after. Where reuse could alter the image, screenshots of the frames are compared pixel by pixel.
 * The order of steps matters, because drawing a frame or releasing pictures changes what the next
 * step finds cached.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/lru_cache.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "graphics_test_util.h"

using namespace eng;

TEST(GraphicsLru, DropsTheLeastRecentlyUsedPastEitherLimit) {
    // The limits are the number of entries and their total cost. Here every entry costs 1, so only
    // the count of 3 can be exceeded.
    LruCache<int> byCount(3, 1000);
    for (int i : {1, 2, 3}) byCount.Insert(std::to_string(i), i, 1);
    ASSERT_NE(byCount.Find("1"), nullptr);  // "1" is now the most recent
    byCount.Insert("4", 4, 1);
    EXPECT_FALSE(byCount.Contains("2")) << "the oldest untouched entry goes";
    EXPECT_TRUE(byCount.Contains("1"));
    EXPECT_EQ(byCount.size(), 3u);

    LruCache<int> byCost(100, 10);
    byCost.Insert("a", 1, 4);
    byCost.Insert("b", 2, 4);
    // 4 + 4 fits the budget of 10, but a third 4 makes 12, so "a" goes and 8 is left.
    byCost.Insert("c", 3, 4);
    EXPECT_FALSE(byCost.Contains("a"));
    EXPECT_EQ(byCost.cost(), 8u);
    // At 50 it can never fit the budget of 10. Everything older is dropped, but the newest entry
    // itself stays.
    byCost.Insert("huge", 4, 50);
    EXPECT_EQ(byCost.size(), 1u) << "one entry over the budget is still kept, alone";
    EXPECT_TRUE(byCost.Contains("huge"));

    // 50 + 1 is over the budget again, and now the huge entry is the older one, so it goes and
    // leaves a cost of 1.
    byCost.Insert("small", 5, 1);
    EXPECT_EQ(byCost.EraseIf([](const std::string&, int v) { return v == 5; }), 1u);
    EXPECT_EQ(byCost.size(), 0u) << "the huge one went when the small one came";
    EXPECT_EQ(byCost.cost(), 0u);
}

struct GraphicsCache : gfx_test::SoftwareFixture {};

TEST_F(GraphicsCache, TheTextCacheStaysBounded) {
    Text& text = engine.graphics().text();
    // Every number is a new string and so a miss, and 1100 of them overrun the limit of 1024
    // entries.
    for (int i = 0; i < 1100; ++i) ASSERT_NE(text.Texture(std::to_string(i), 8, false, 0, TextAlign::Left).texture, nullptr);
    EXPECT_LE(text.cachedCount(), 1024u);
    EXPECT_EQ(engine.graphics().TextCacheMisses(), 1100u);
    // The newest are still there.
    text.Texture("1099", 8, false, 0, TextAlign::Left);
    // The same text, size and alignment as the last one drawn, so it is found without a new miss.
    EXPECT_EQ(engine.graphics().TextCacheHits(), 1u);
}

TEST_F(GraphicsCache, SmallSizeChangesReuseTheRasterBigOnesMakeANewOne) {
    scene.CreateObject("Camera")->AddComponent<Camera>()->size = 1;  // 90 px per unit
    auto* s = scene.CreateObject("Flag")->AddComponent<SpriteRenderer>("Flag", Vec2{1, 1});
    Pictures& pictures = engine.graphics().pictures();
    engine.Step();
    uint64_t first = pictures.rasterisations();
    EXPECT_EQ(first, 1u);
    // From 90 to about 92 px, close enough to be drawn from the same raster.
    s->SetSize({1.02f, 1.02f});
    engine.Step();
    s->gameObject()->SetLocalEulerAngles({0, 70, 0});  // a turning card keeps its raster
    engine.Step();
    EXPECT_EQ(pictures.rasterisations(), first);
    // 180 px is twice the first raster's size, so a second one is made and the first stays cached
    // beside it.
    s->SetSize({2, 2});
    engine.Step();
    EXPECT_EQ(pictures.rasterisations(), first + 1);
    s->SetSize({1, 1});
    engine.Step();
    EXPECT_EQ(pictures.rasterisations(), first + 1) << "the first size is still cached";
}

TEST_F(GraphicsCache, AOneColourPictureDrawnBigIsStretchedFromOneSmallRasterWithTheSamePixels) {
    struct Case {
        const char* picture;
        bool oneRaster;  // one raster serves every size
        int rasterised;  // going big
    };
    // The veil is one colour, half see-through: only its small raster is made. The flag is two
    // colours: looked at small, then rasterised at the new size.
    for (Case c : {Case{"Veil", true, 1}, Case{"Flag", false, 2}}) {
        SCOPED_TRACE(c.picture);
        // Each case starts from an empty scene, so the previous picture cannot show in its
        // screenshots.
        scene.Clear();
        scene.CreateObject("Camera")->AddComponent<Camera>()->background = Color::Hex(0x336699);
        auto* o = UiObject("Picture", MakeCanvas(), {0, 0, 0}, {900, 506});
        o->AddComponent<Image>(c.picture);
        Pictures& pictures = engine.graphics().pictures();
        engine.Step();
        gfx_test::Png small(Shot("small.png"));  // rasterised at the size it is drawn
        const uint64_t before = pictures.rasterisations();
        o->GetComponent<RectTransform>()->SetSize({3600, 2025});
        engine.Step();
        gfx_test::Png big(Shot("big.png"));
        // The veil costs one raster, the small one. The flag costs two: the small one that shows
        // it has several colours, then one at the full size.
        EXPECT_EQ(pictures.rasterisations(), before + c.rasterised);
        // Nothing is ever drawn at this size, so it can count as cached only when one raster
        // stands for all sizes.
        EXPECT_EQ(pictures.IsCachedAt(c.picture, 7200, 4050), c.oneRaster);
        int w = 0;
        SDL_QueryTexture(pictures.Get(c.picture, 3600, 2025), nullptr, nullptr, &w, nullptr);
        // Compares two truths: the texture must be narrow for the one-colour picture and must not
        // be for the other.
        EXPECT_EQ(w <= 64, c.oneRaster) << w << " px wide";
        ASSERT_TRUE(small.ok() && big.ok());
        int differ = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) differ += !gfx_test::Near(small.At(x, y), big.At(x, y), 0);
        // Both sizes cover the whole 320 x 180 frame and share a centre, so even the flag's colour
        // edge stays in place and no tolerance is needed.
        EXPECT_EQ(differ, 0) << "pixels differ between the two sizes";
    }
    // The file is left from the last case, the flag. Finding its red half shows that the equal
    // screenshots were not simply blank.
    EXPECT_TRUE(gfx_test::Near(gfx_test::Png(dir / "big.png").At(100, 90), {255, 0, 0}));
}

TEST(GraphicsBackends, DesktopOnTheDummyDriverDrawsAndReadsBackItsFrame) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineOptions options;
    options.backend = Backend::Desktop;
    options.width = 200;
    options.height = 100;
    // Built after the variables are set, since SDL picks its drivers as it starts.
    Engine engine(options);
    ASSERT_NE(engine.graphics().window(), nullptr);
    EXPECT_EQ(engine.graphics().PixelSize(), Vec2(200, 100));
    engine.scene().CreateObject("Camera")->AddComponent<Camera>()->background = Color::Hex(0x336699);
    engine.Step();
    // The process id keeps test runs going on at the same time from writing to one file.
    auto file = std::filesystem::temp_directory_path() / ("vorlins-desktop-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(engine.SaveScreenshot(file));
    gfx_test::Png png(file);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 200);
    EXPECT_TRUE(gfx_test::Near(png.At(100, 50), {0x33, 0x66, 0x99}));
    std::filesystem::remove(file);
}

TEST_F(GraphicsCache, AScreenLeftBehindKeepsItsRasterButNotItsScaledCopyAndLooksTheSameWhenShownAgain) {
    scene.CreateObject("Camera")->AddComponent<Camera>()->background = Color::Hex(0x336699);
    auto* screen = UiObject("Screen", MakeCanvas(), {0, 0, 0}, {300, 170});
    screen->AddComponent<Image>("Flag");  // rasterised 320 wide, drawn from a copy scaled to 300 x 170
    Graphics& g = engine.graphics();
    Pictures& pictures = g.pictures();
    engine.Step();
    gfx_test::Png first(Shot("first.png"));
    const size_t shown = pictures.cachedPixels();
    screen->SetActive(false);
    engine.Step();
    g.ReleaseUnused(scene);  // drawn since the last call: all kept
    EXPECT_EQ(pictures.cachedPixels(), shown);
    // Nothing was drawn since the previous call, so the scaled copy is now unused and 300 x 170 =
    // 51000 pixels go. The raster stays, as the hidden Image still names its picture.
    g.ReleaseUnused(scene);
    EXPECT_EQ(pictures.cachedPixels(), shown - 300u * 170u) << "only the scaled copy went";
    const uint64_t rasterised = pictures.rasterisations();
    screen->SetActive(true);
    engine.Step();
    // The scaled copy is made again from the kept raster, which is not a rasterisation.
    EXPECT_EQ(pictures.rasterisations(), rasterised);
    gfx_test::Png again(Shot("again.png"));
    ASSERT_TRUE(first.ok() && again.ok());
    int differ = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) differ += !gfx_test::Near(first.At(x, y), again.At(x, y), 0);
    EXPECT_EQ(differ, 0);
}

TEST_F(GraphicsCache, PngPicturesAreFoundWhenNoSvgIs) {
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(dot, nullptr);
    SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, 0, 200, 0, 255));
    std::filesystem::create_directories(dir / "assets" / "Dots");
    ASSERT_EQ(IMG_SavePNG(dot, (dir / "assets" / "Dots" / "Green.png").string().c_str()), 0);
    SDL_FreeSurface(dot);
    // Set once the file exists, so the lookup below finds the PNG under its folder and name
    // without extension.
    engine.graphics().SetAssetsRoot(dir / "assets");

    EXPECT_EQ(engine.graphics().NaturalSize("Dots/Green"), Vec2(4, 2));
    scene.CreateObject("Camera")->AddComponent<Camera>()->size = 1;
    // 90 x 45 px about the middle of the frame, so the pixel read at (160, 90) lies well inside
    // it.
    scene.CreateObject("Dot")->AddComponent<SpriteRenderer>("Dots/Green", Vec2{1, 0.5f});
    gfx_test::Png png(Shot());
    ASSERT_TRUE(png.ok());
    EXPECT_TRUE(gfx_test::Near(png.At(160, 90), {0, 200, 0}));
    EXPECT_TRUE(engine.graphics().MissingPictures().empty());
}

TEST_F(GraphicsCache, PicturesOfAScreenNotYetShownArePreparedAFewAtATimeAndThenDrawnWithoutRasterising) {
    auto* canvas = MakeCanvas();
    auto* screen = UiObject("Screen", canvas, {0, 0, 0}, {320, 180});
    // Hidden before any picture is added, so no frame can rasterise them ahead of the preparation.
    screen->SetActive(false);
    UiObject("Back", screen, {0, 0, 0}, {320, 180})->AddComponent<Image>("Red");
    UiObject("Icon", screen, {40, 0, 0}, {30, 30})->AddComponent<Image>("Red");
    auto* kept = UiObject("Kept", screen, {-40, 0, 0}, {120, 60});  // a square picture: 60 x 60 of it
    auto* keptImage = kept->AddComponent<Image>("Red");
    // Preparation has to work out the same fitted size as drawing, 60 x 60 instead of 120 x 60;
    // otherwise the first frame would need another raster.
    keptImage->preserveAspect = true;
    UiObject("Plain", screen, {0, 40, 0}, {30, 30})->AddComponent<Image>();
    Pictures& pictures = engine.graphics().pictures();
    const uint64_t before = pictures.rasterisations();
    // The second argument caps the rasters made per call. Three sizes are needed, 320 x 180, 30 x
    // 30 and 60 x 60, so one now leaves two for the next call.
    EXPECT_EQ(engine.graphics().PreparePictures(*screen, 1), 1);
    EXPECT_EQ(pictures.rasterisations(), before + 1);
    EXPECT_EQ(engine.graphics().PreparePictures(*screen, 5), 2) << "two more sizes; the plain rectangle needs none";
    EXPECT_EQ(engine.graphics().PreparePictures(*screen, 5), 0) << "all ready";
    const uint64_t prepared = pictures.rasterisations();
    screen->SetActive(true);
    engine.Step();
    EXPECT_EQ(pictures.rasterisations(), prepared) << "the first frame of the screen rasterises nothing";
}

TEST_F(GraphicsCache, ALowerSharpnessRasterisesSmallerAndDropsTheOldRasters) {
    Pictures& pictures = engine.graphics().pictures();
    // Asks for the same size each time, so a change in the texture's width comes from the
    // sharpness alone.
    auto width = [&] {
        int w = 0;
        SDL_QueryTexture(pictures.Get("Red", 320, 320), nullptr, nullptr, &w, nullptr);
        return w;
    };
    const int sharp = width();
    pictures.SetSharpness(0.6f);
    EXPECT_EQ(pictures.cachedCount(), 0u) << "the sharp rasters are dropped";
    const int soft = width();
    EXPECT_LT(soft, sharp);
    // Raster widths go in steps of 32 px. If the sharp one is 320 wide, 0.6 of it is 192 and the
    // soft one must be at least 160.
    EXPECT_GE(soft, static_cast<int>(sharp * 0.6f) - 32) << "one bucket of rounding at most";
    pictures.SetSharpness(0.01f);
    EXPECT_EQ(pictures.sharpness(), 0.25f) << "never below a quarter";
}
