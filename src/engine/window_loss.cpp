#include "engine/window_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>


#if defined(VORLINS_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#define VORLINS_WATCH_X11 1
#endif

namespace eng {

#ifdef VORLINS_WATCH_X11

struct WindowLossWatch::X11 {
    Display* display = nullptr;
    Window window = 0;
    bool lost = false;
    std::function<void()> onDisplayLost;
    int (*previous)(Display*, XErrorEvent*) = nullptr;
    int (*previousIo)(Display*) = nullptr;
};

namespace {
// Xlib has one error handler for the whole program: it finds the watch here while the watch lives.
WindowLossWatch::X11* g_watched = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    WindowLossWatch::X11* w = g_watched;
    if (w && display == w->display && (error->error_code == BadWindow || error->error_code == BadDrawable) &&
        error->resourceid == w->window) {
        // Only a flag: no Xlib call may be made from inside an error handler.
        w->lost = true;
        return 0;
    }
    return w && w->previous ? w->previous(display, error) : 0;
}

// Xlib ends the program when this returns: the close runs here, from inside whatever Xlib call
// found the connection gone (between frames, in the event pump or the frame's drawing).
int OnXIoError(Display* display) {
    WindowLossWatch::X11* w = g_watched;
    if (w && display == w->display && w->onDisplayLost) {
        w->onDisplayLost();
        std::exit(0);
    }
    return w && w->previousIo ? w->previousIo(display) : 0;
}
}  // namespace

WindowLossWatch::WindowLossWatch(SDL_Window* window, std::function<void()> onDisplayLost) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || g_watched || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    x11_ = std::make_unique<X11>();
    x11_->display = info.info.x11.display;
    x11_->window = info.info.x11.window;
    x11_->onDisplayLost = std::move(onDisplayLost);
    x11_->previous = XSetErrorHandler(OnXError);
    x11_->previousIo = XSetIOErrorHandler(OnXIoError);
    g_watched = x11_.get();
}

WindowLossWatch::~WindowLossWatch() {
    if (!x11_) return;
    x11_->onDisplayLost = nullptr;  // what it would close is being taken down already
    // Errors for requests already sent (those that took the window down among them) are read here,
    // while they still count as ours.
    XSync(x11_->display, False);
    XSetErrorHandler(x11_->previous);
    XSetIOErrorHandler(x11_->previousIo);
    g_watched = nullptr;
}

bool WindowLossWatch::lost() const { return x11_ && x11_->lost; }

#else

struct WindowLossWatch::X11 {};
WindowLossWatch::WindowLossWatch(SDL_Window*, std::function<void()>) {}
WindowLossWatch::~WindowLossWatch() = default;
bool WindowLossWatch::lost() const { return false; }

#endif

}  // namespace eng
