#pragma once
// The desktop window: opened only on a real display, at a size that fits the screen it opens on.
#include <SDL.h>

#include <string>

namespace eng {

struct WindowPlace {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowPlace&) const = default;
};

// Where a window of the wanted size goes in a screen's usable area: unchanged when it fits,
// otherwise shrunk to 90% of the area with its aspect kept; centred either way.
WindowPlace FitWindow(int wantW, int wantH, const SDL_Rect& usable);

// SDL falls back to drivers that show nothing ("offscreen", "dummy") when there is no display.
// Those count as no display unless the SDL_VIDEODRIVER setting asked for them by name.
bool IsWindowlessDriver(const std::string& driver, const char* requested);

// Starts SDL's video, checks that a display is there and opens a resizable window. Throws
// StartupError with one message for the player when there is no display or no window.
SDL_Window* OpenWindow(const std::string& title, int w, int h);

}  // namespace eng
