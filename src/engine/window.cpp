/*
 * Opens the game's window in three steps: start SDL's video, refuse drivers that show nothing,
 * then size and place the window with FitWindow. A failure in starting, in the driver check or in
 * creating the window is thrown as StartupError; unknown screen bounds only drop the fitting.
 */
#include "engine/window.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

#include "engine/engine.h"

namespace eng {

WindowPlace FitWindow(int wantW, int wantH, const SDL_Rect& usable) {
    int w = std::max(1, wantW), h = std::max(1, wantH);
    // Wanting 1280x720 in a usable 1024x768 gives a scale of 0.9 * 0.8 = 0.72, so 922x518, placed
    // 51 right and 125 down from the area's corner.
    if (usable.w > 0 && usable.h > 0 && (w > usable.w || h > usable.h)) {
        // The title bar and the frame are not in the usable area: leave room for them.
        double scale = 0.9 * std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h);
        w = std::max(1, static_cast<int>(std::lround(w * scale)));
        h = std::max(1, static_cast<int>(std::lround(h * scale)));
    }
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

bool IsWindowlessDriver(const std::string& driver, const char* requested) {
    if (driver != "offscreen" && driver != "dummy") return false;
    // Case is ignored, so a setting of "Dummy" counts as asking for "dummy".
    return !(requested && strcasecmp(requested, driver.c_str()) == 0);
}

namespace {
constexpr const char* kNoDisplay =
    "no display found: start the game from a desktop session (X11 or Wayland), or set DISPLAY or "
    "WAYLAND_DISPLAY";
}

SDL_Window* OpenWindow(const std::string& title, int w, int h) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(std::string(kNoDisplay) + " (" + SDL_GetError() + ")");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || IsWindowlessDriver(driver, SDL_getenv("SDL_VIDEODRIVER"))) throw StartupError(kNoDisplay);
    SDL_Rect usable{0, 0, 0, 0};
    // Without bounds the empty rectangle makes FitWindow keep the wanted size, and SDL centres the
    // window instead.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    WindowPlace place = FitWindow(w, h, usable);
    int x = usable.w > 0 ? place.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    int y = usable.h > 0 ? place.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, place.w, place.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw StartupError(std::string(kNoDisplay) + " (the window could not be created: " + SDL_GetError() + ")");
    return window;
}

}  // namespace eng
