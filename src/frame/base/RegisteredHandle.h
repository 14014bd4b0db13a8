#pragma once
// The one registered implementation of a seam (the HUD, the current level, the turn flow, the
// recipe book, the village's building levels, the difficulty's views), one slot per interface. It is a handle, so it reads as empty once whatever
// registered it is gone.
#include "engine/handle.h"

template <class T>
eng::Handle<T>& RegisteredHandle() {
    static eng::Handle<T> registered;
    return registered;
}
