#pragma once
// How the desktop window's frames reach the screen. Where GL would only be a software rasteriser
// (an X server that offers no direct rendering, as a virtual one), SDL's software renderer draws
// straight into the window's own pixels and only the changed rectangle is sent: no GL library is
// loaded and no whole frame is copied per frame. Elsewhere the accelerated renderer draws.
#include <string>

struct SDL_Window;

namespace eng {

enum class WindowPresent {
    Renderer,  // SDL's accelerated renderer, whole frames presented
    Surface,   // the software renderer on the window's surface, changed rectangles sent
};

// The choice from what the display offers: `videoDriver` as SDL names it, `gpuRendering` whether
// its clients can draw on the graphics card, `renderDriver` SDL's own SDL_RENDER_DRIVER setting
// (null when unset), which wins when set.
WindowPresent ChooseWindowPresent(const std::string& videoDriver, bool gpuRendering, const char* renderDriver);

// Whether programs on the window's display can draw on the graphics card, told from the X
// server's extensions without loading GL; true on displays that are not X11 (nothing to tell).
bool DisplayOffersGpuRendering(SDL_Window* window);

}  // namespace eng
