#pragma once
// Notices when the desktop window is destroyed from outside rather than closed: by another X
// client destroying the window, whose next requests the X server then answers with errors, or
// killing the game's connection to the display (as xkill does). Either would otherwise end the
// program before it could save.
#include <functional>
#include <memory>

struct SDL_Window;

namespace eng {

class WindowLossWatch {
public:
    // Watches `window` while it lives; nothing to watch on a display that is not X11.
    // `onDisplayLost` runs when the connection to the display breaks; the program then ends with
    // status 0, as nothing can go on without the connection.
    WindowLossWatch(SDL_Window* window, std::function<void()> onDisplayLost);
    // Takes in the errors still on their way, then hands error handling back as it was.
    ~WindowLossWatch();
    WindowLossWatch(const WindowLossWatch&) = delete;
    WindowLossWatch& operator=(const WindowLossWatch&) = delete;

    // The window is gone: nothing more can be shown, and the program should end as on a close.
    bool lost() const;

    struct X11;

private:
    std::unique_ptr<X11> x11_;
};

}  // namespace eng
