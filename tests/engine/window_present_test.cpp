// Which way the window's frames reach the screen: the software renderer on the window's own
// surface where GL could only be drawn on the processor, the accelerated renderer where the card
// draws, and SDL's own renderer setting over both.
#include <gtest/gtest.h>

#include "engine/window_present.h"

using namespace eng;

TEST(WindowPresent, SoftwareGlDisplaysDrawOnTheWindowSurface) {
    struct Case {
        const char* driver;
        bool gpu;
        const char* renderDriver;
        WindowPresent want;
    };
    for (const Case& c : {
             // A virtual X server (no direct rendering) and one on a graphics card.
             Case{"x11", false, nullptr, WindowPresent::Surface},
             Case{"x11", true, nullptr, WindowPresent::Renderer},
             // Wayland gives SDL no window surface but through GL: as before, either way.
             Case{"wayland", false, nullptr, WindowPresent::Renderer},
             Case{"wayland", true, nullptr, WindowPresent::Renderer},
             // Drivers that show nothing have no GL to spare.
             Case{"dummy", true, nullptr, WindowPresent::Surface},
             Case{"offscreen", false, nullptr, WindowPresent::Surface},
             // SDL_RENDER_DRIVER, when set, decides; set empty it is not set.
             Case{"x11", true, "software", WindowPresent::Surface},
             Case{"x11", false, "SOFTWARE", WindowPresent::Surface},
             Case{"x11", false, "opengl", WindowPresent::Renderer},
             Case{"dummy", false, "opengles2", WindowPresent::Renderer},
             Case{"x11", false, "", WindowPresent::Surface},
         }) {
        EXPECT_EQ(ChooseWindowPresent(c.driver, c.gpu, c.renderDriver), c.want)
            << c.driver << (c.gpu ? " with" : " without") << " GPU rendering, SDL_RENDER_DRIVER "
            << (c.renderDriver ? c.renderDriver : "unset");
    }
}
