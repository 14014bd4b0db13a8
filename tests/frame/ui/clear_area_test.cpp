// The largest part of a screen that a set of rectangles leaves clear, worked out by hand.
#include <gtest/gtest.h>

#include "frame/ui/ClearArea.h"

namespace {

void ExpectRect(const eng::Rect& got, const eng::Rect& want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.w, want.w);
    EXPECT_FLOAT_EQ(got.h, want.h);
}

TEST(ClearArea, TheLargestRectangleNoPartCovers) {
    const eng::Rect screen{0, 0, 1000, 600};
    const struct {
        const char* name;
        std::vector<eng::Rect> covered;
        eng::Rect clear;
    } cases[] = {
        {"nothing covered", {}, screen},
        {"a column on the left", {{0, 0, 300, 600}}, {300, 0, 700, 600}},
        {"a column and a row along the bottom", {{0, 0, 300, 600}, {0, 500, 1000, 100}}, {300, 0, 700, 500}},
        // Over the block (1000 x 200) beats right of it (600 x 600 = 360000 against 200000).
        {"a block in the lower left", {{0, 200, 400, 400}}, {400, 0, 600, 600}},
        // Left of the button and over the row (900 x 550) beats over both (1000 x 400).
        {"a corner button and a bottom row", {{900, 400, 100, 200}, {100, 550, 600, 50}}, {0, 0, 900, 550}},
        {"parts past the screen count only where they meet it", {{-50, -50, 150, 700}, {2000, 0, 10, 10}}, {100, 0, 900, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(LargestClearRect(screen, c.covered), c.clear);
    }
}

}  // namespace
