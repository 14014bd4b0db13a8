/*
 * Checks how a wanted window size is fitted into a screen's usable area, and which video drivers
 * count as having no window.
 */
#include <gtest/gtest.h>

#include "engine/window.h"

using namespace eng;

TEST(Window, FitsTheUsableAreaOfTheScreen) {
    struct Case {
        int w, h;
        SDL_Rect usable;
        WindowPlace want;
    };
    for (const Case& c : {
             // Fits: kept, centred.
             Case{1280, 720, {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
             Case{1280, 720, {1920, 0, 1920, 1050}, {2240, 165, 1280, 720}},
             // Too wide for a 1024x768 screen: 90% of its width, aspect kept, on screen.
             Case{1280, 720, {0, 0, 1024, 768}, {51, 125, 922, 518}},
             // Too tall for a panel-shortened screen.
             Case{1280, 720, {0, 32, 1366, 700}, {123, 67, 1120, 630}},
             // A screen of unknown size: the wanted size.
             Case{1280, 720, {0, 0, 0, 0}, {-640, -360, 1280, 720}},
         }) {
        // For the 1024 x 768 screen, 90% of the width is 921.6, rounded to 922, and the height is
        // 921.6 * 720 / 1280 = 518.4, rounded to 518; centring gives x = (1024 - 922) / 2 = 51 and
        // y = (768 - 518) / 2 = 125.
        WindowPlace got = FitWindow(c.w, c.h, c.usable);
        EXPECT_EQ(got, c.want) << c.usable.w << "x" << c.usable.h << " -> " << got.x << "," << got.y << " " << got.w
                               << "x" << got.h;
        // The screen of unknown size is left out: centring on an empty area puts the window at
        // -640, outside it.
        if (c.usable.w > 0) {
            EXPECT_GE(got.x, c.usable.x);
            EXPECT_GE(got.y, c.usable.y);
            EXPECT_LE(got.x + got.w, c.usable.x + c.usable.w);
            EXPECT_LE(got.y + got.h, c.usable.y + c.usable.h);
        }
    }
}

TEST(Window, DriversWithoutAWindowCountAsNoDisplayUnlessAskedFor) {
    EXPECT_TRUE(IsWindowlessDriver("offscreen", nullptr));
    EXPECT_TRUE(IsWindowlessDriver("dummy", nullptr));
    EXPECT_TRUE(IsWindowlessDriver("offscreen", "x11"));
    EXPECT_FALSE(IsWindowlessDriver("dummy", "dummy"));
    // The requested name is compared without regard to case, and only a request for this same
    // driver makes it count as a display.
    EXPECT_FALSE(IsWindowlessDriver("offscreen", "OFFSCREEN"));
    EXPECT_FALSE(IsWindowlessDriver("x11", nullptr));
    EXPECT_FALSE(IsWindowlessDriver("wayland", nullptr));
}
