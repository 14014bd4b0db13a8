#include "engine/window_present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <strings.h>

#if defined(VORLINS_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#define VORLINS_ASK_X11 1
#endif

namespace eng {

WindowPresent ChooseWindowPresent(const std::string& videoDriver, bool gpuRendering, const char* renderDriver) {
    if (renderDriver && *renderDriver)
        return strcasecmp(renderDriver, "software") == 0 ? WindowPresent::Surface : WindowPresent::Renderer;
    // Drivers that show nothing have no GL to lose; on X11 without direct rendering GL is drawn
    // on the processor anyway. Other displays (Wayland) give SDL no window surface of their own.
    if (videoDriver == "dummy" || videoDriver == "offscreen") return WindowPresent::Surface;
    if (videoDriver == "x11" && !gpuRendering) return WindowPresent::Surface;
    return WindowPresent::Renderer;
}

bool DisplayOffersGpuRendering(SDL_Window* window) {
#ifdef VORLINS_ASK_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // Mesa's drivers draw on the card through DRI3 or DRI2, NVIDIA's own through NV-GLX; without
    // any of them GL falls back to a rasteriser on the processor.
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
    }
    return false;
#else
    (void)window;
    return true;
#endif
}

}  // namespace eng
