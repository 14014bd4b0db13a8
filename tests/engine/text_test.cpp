/*
 * Checks text at three levels: the cache of rendered textures through its hit and miss counters,
 * the layout through measured heights and line widths, and the drawn pixels through a screenshot.
 * The cache and drawing tests share a software-rendered fixture and put labels on a canvas, where
 * a step or a shot draws them; the layout tests build an engine of their own and measure without
 * stepping a frame. Many expected sizes are ratios to another measurement of the same font, so
 * they do not hang on exact glyph sizes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/camera.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "graphics_test_util.h"

using namespace eng;
using gfx_test::Near;
using gfx_test::Png;
using gfx_test::Rgb;

namespace {

struct TextCache : gfx_test::SoftwareFixture {};

// Surfaces' alpha as a string of bytes, to compare two renderings.
std::string AlphaOf(SDL_Surface* s) {
    std::string out;
    for (int y = 0; y < s->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than four bytes per pixel times the width,
        // so the row start is found in bytes before the cast to pixels.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        // Takes the top byte of each 32-bit pixel, so the surface must keep its alpha in bits 24
        // to 31: 0x80FFFFFF gives 0x80.
        for (int x = 0; x < s->w; ++x) out += static_cast<char>(row[x] >> 24);
    }
    return out;
}

}  // namespace

TEST_F(TextCache, ColourChangesReuseTheTextureNewTextsAndClearingRenderAgain) {
    auto* canvas = MakeCanvas();
    auto* label = UiObject("Label", canvas, {0, 0, 0}, {300, 40})->AddComponent<Label>("Hello", 20);
    Graphics& g = engine.graphics();
    auto hits = [&] { return g.TextCacheHits(); };
    auto misses = [&] { return g.TextCacheMisses(); };

    engine.Step();
    EXPECT_EQ(misses(), 1u);
    // The hits of the first frame are not fixed by the test, so later counts are compared with
    // this one.
    uint64_t h0 = hits();

    label->SetColor(Color(1, 0, 0, 0.5f));  // a fade: same texture, other tint
    engine.Step();
    EXPECT_EQ(misses(), 1u);
    EXPECT_EQ(hits(), h0 + 1);

    label->SetText("Hello again");
    engine.Step();
    EXPECT_EQ(misses(), 2u);

    label->SetText("Hello");  // still cached from the first frame
    engine.Step();
    EXPECT_EQ(misses(), 2u);

    g.ClearTextCache();
    // Clearing the cache changes nothing in the scene; marking it dirty makes the next step draw
    // the label and look its text up again.
    scene.MarkDirty();
    engine.Step();
    // Clearing drops the textures but not the counter: two earlier misses and this one make three.
    EXPECT_EQ(misses(), 3u);
}

TEST(TextLayout, PreferredHeightGrowsWithWrapping) {
    Engine engine;  // headless: measuring needs no renderer
    auto* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();  // 1280 x 720 against 1280 x 720: one unit, one pixel
    auto* o = engine.scene().CreateObject("Label", canvas);
    auto* rt = o->AddComponent<RectTransform>(Vec2{2000, 40});
    auto* label = o->AddComponent<Label>("one two three four five six seven eight nine ten", 24);

    // At 2000 units the rectangle holds all ten words on one line; this height is the measure for
    // the checks below.
    float oneLine = label->PreferredHeight();
    EXPECT_GT(oneLine, 20);
    EXPECT_LT(oneLine, 40);

    rt->SetSize({150, 40});
    float narrow = label->PreferredHeight();
    EXPECT_GT(narrow, 2.5f * oneLine) << "the text wraps into several lines";

    label->SetWrap(false);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), oneLine) << "no wrapping: one line";

    label->SetWrap(true);
    // The rectangle is still 150 wide and wrapping is on, so only this field can bring the text
    // back to one line.
    label->wrapWidth = 4000;  // the explicit wrap width wins over the rectangle's
    EXPECT_FLOAT_EQ(label->PreferredHeight(), oneLine);

    // The wrap width of 4000 still holds, so the second line can come only from the line break.
    label->SetText("first\nsecond");
    EXPECT_GT(label->PreferredHeight(), 1.8f * oneLine) << "line breaks count";
    label->SetText("");
    EXPECT_EQ(label->PreferredHeight(), 0);
}

TEST(TextLayout, PreferredHeightIsInCanvasUnits) {
    EngineOptions options;
    options.width = 2560;
    options.height = 1440;  // twice the reference: drawn at twice the pixels
    Engine engine(options);
    auto* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* o = engine.scene().CreateObject("Label", canvas);
    o->AddComponent<RectTransform>(Vec2{150, 40});
    auto* label = o->AddComponent<Label>("one two three four five six seven eight nine ten", 24);
    float units = label->PreferredHeight();
    // The same layout in pixels at scale 2560 / 1280 = 2: size 24 becomes 48 and width 150 becomes
    // 300. Halving the measured height gives canvas units again.
    float pixels = engine.graphics().text().Measure(label->text(), 48, false, 300).y;
    EXPECT_FLOAT_EQ(units, pixels / 2);
}

TEST(TextLayout, LongWordsBreakAndLinesKeepToTheWidth) {
    Engine engine;
    Text& text = engine.graphics().text();
    TextLayout l = text.Layout("Supercalifragilisticexpialidocious is long", 20, false, 80);
    ASSERT_GE(l.lines.size(), 3u);
    for (size_t i = 0; i < l.lines.size(); ++i) {
        EXPECT_LE(l.widths[i], 80) << l.lines[i];
        EXPECT_FALSE(l.lines[i].empty());
    }
    std::string joined;
    // Lines are joined without a separator and all spaces erased, so the check holds whether a
    // line keeps its breaking space or drops it.
    for (auto& line : l.lines) joined += line;
    std::erase(joined, ' ');
    EXPECT_EQ(joined, "Supercalifragilisticexpialidociousislong") << "nothing lost but the breaking spaces";
}

TEST(TextLayout, CyrillicHasItsOwnGlyphs) {
    Engine engine;
    Text& text = engine.graphics().text();
    Vec2 both = text.Measure("Ворлины Vorlins", 24, false, 0);
    Vec2 latin = text.Measure("Vorlins", 24, false, 0);
    // Both words have seven letters, so the pair should be about twice as wide as one; skipped
    // Cyrillic letters would leave it near the width of the Latin word.
    EXPECT_GT(both.x, 1.8f * latin.x);
    // A font without the letters would draw the same empty box for each.
    SurfacePtr zhe = text.RenderSurface("Ж", 32, false, 0, TextAlign::Left);
    SurfacePtr ef = text.RenderSurface("Ф", 32, false, 0, TextAlign::Left);
    ASSERT_TRUE(zhe && ef);
    EXPECT_NE(AlphaOf(zhe.get()), AlphaOf(ef.get()));
    SurfacePtr bold = text.RenderSurface("Ж", 32, true, 0, TextAlign::Left);
    ASSERT_TRUE(bold);
    EXPECT_NE(AlphaOf(bold.get()), AlphaOf(zhe.get())) << "bold comes from its own font";
}

TEST_F(TextCache, LabelsAreDrawnAlignedAndTintedInTheirRectangle) {
    auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
    cam->background = Color(0, 0, 0);
    auto* canvas = MakeCanvas();
    // Rows of 300 x 30 pixels centred on x = 160: 10..310.
    auto* left = UiObject("Left", canvas, {0, 50, 0}, {300, 30})->AddComponent<Label>("Ворлины", 20, Color(1, 0, 0));
    left->SetAlign(TextAlign::Left);
    auto* right = UiObject("Right", canvas, {0, 0, 0}, {300, 30})->AddComponent<Label>("Ворлины", 20, Color(0, 1, 0));
    right->SetAlign(TextAlign::Right);
    // Sets no alignment, so this row also checks that a label is centred by default.
    UiObject("Centre", canvas, {0, -50, 0}, {300, 30})->AddComponent<Label>("Ворлины", 20, Color(0, 0, 1));
    Png png(Shot());
    ASSERT_TRUE(png.ok());
    // The lit columns of one row.
    auto span = [&](int y0, int y1) {
        // An empty row leaves lo at the picture's width and hi at -1, a negative span that fails
        // the width check below.
        int lo = png.width(), hi = -1;
        Rgb any{};
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < png.width(); ++x) {
                Rgb c = png.At(x, y);
                // Faint edge pixels are left out. In a row of one pure colour the sum is that
                // single channel, so a lit pixel also passes the colour checks, which ask for more
                // than 200.
                if (c.r + c.g + c.b > 200) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                    any = c;
                }
            }
        return std::tuple{lo, hi, any};
    };
    // Canvas y points up and picture y down from the middle row, 90: the label at y = 50 is
    // centred on row 40 and covers 25 to 55, the others 75 to 105 and 125 to 155.
    auto [l0, l1, lc] = span(25, 55);
    auto [r0, r1, rc] = span(75, 105);
    auto [c0, c1, cc] = span(125, 155);
    EXPECT_NEAR(l0, 10, 3);
    EXPECT_NEAR(r1, 310, 3);
    EXPECT_NEAR((c0 + c1) / 2.0, 160, 3);
    EXPECT_GT(l1 - l0, 50) << "the word is drawn, not a dot";
    EXPECT_NEAR(l1 - l0, r1 - r0, 1) << "the same texture in each row";
    EXPECT_TRUE(lc.r > 200 && lc.g < 40 && lc.b < 40);
    EXPECT_TRUE(rc.g > 200 && rc.r < 40 && rc.b < 40);
    EXPECT_TRUE(cc.b > 200 && cc.r < 40 && cc.g < 40);
}
