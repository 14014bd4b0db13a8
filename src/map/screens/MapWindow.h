#pragma once
// The map's windows over the HUD: made from a template under the HUD's place for them, and closed
// once, however often their close is asked for.
#include <functional>
#include <string_view>

#include "engine/log.h"
#include "engine/object.h"
#include "map/screens/MapTemplates.h"

// The window's component of type W on a new copy of the template under `parent`; nullptr (and the
// copy gone) when the template is unknown or lacks it.
template <class W>
W* MakeWindow(std::string_view path, eng::GameObject* parent) {
    eng::GameObject* o = MakeOverlay(std::string(path), parent);
    if (!o) return nullptr;
    W* window = o->GetComponent<W>();
    if (!window) {
        eng::Log::Error(std::string(path) + " has no window of the kind asked for");
        eng::Destroy(o);
    }
    return window;
}

// The two steps of a window's close: the fade-out starts once, and its end runs once.
class WindowClose {
public:
    // True only the first time: the caller then starts its fade-out.
    bool BeginClose() { return !closing_ && (closing_ = true); }
    // True only the first time: the caller then runs the close's effect.
    bool EndClose() { return !closed_ && (closed_ = true); }
    bool IsClosed() const { return closed_; }

private:
    bool closing_ = false;
    bool closed_ = false;
};
