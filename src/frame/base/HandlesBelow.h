#pragma once
// Handles to every component of a type below an object, inactive ones included, in hierarchy order.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

template <class T>
std::vector<eng::Handle<T>> HandlesBelow(const eng::GameObject& root) {
    std::vector<eng::Handle<T>> out;
    for (T* c : root.GetComponentsInChildren<T>(true)) out.emplace_back(c);
    return out;
}
