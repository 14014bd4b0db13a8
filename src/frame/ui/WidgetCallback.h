#pragma once
// How the animation widgets report their end.
#include <functional>
#include <string>

#include "engine/guard.h"
#include "engine/object.h"

// Runs a widget's stored callback through the exception boundary. It runs from a copy: the
// callback may store another one in its own place (a new fade, a new turn) while it runs.
inline void RunWidgetCallback(const std::function<void()>& stored, const eng::Component& widget, const char* what) {
    if (!stored) return;
    std::function<void()> callback = stored;
    eng::GuardLazy([&] { return std::string(what) + " of " + widget.gameObject()->Path(); }, callback);
}
