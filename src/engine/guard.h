#pragma once
// The exception boundary: every callback the engine makes into game code goes through Guard,
// so a thrown exception is logged with its place and the game goes on.
#include <exception>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace eng {

template <class F>
bool Guard(std::string_view place, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + std::string(place) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in ") + std::string(place));
    }
    return false;
}

}  // namespace eng

namespace eng {

// As Guard, but the place is only built when something was thrown (it is on per-frame paths).
template <class P, class F>
bool GuardLazy(P&& place, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error("exception in " + std::string(place()) + ": " + e.what());
    } catch (...) {
        Log::Error("unknown exception in " + std::string(place()));
    }
    return false;
}

}  // namespace eng
