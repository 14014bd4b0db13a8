#pragma once
// Handles to every component of each of the given types below an object, inactive ones included,
// each list in hierarchy order: one walk fills them all.
#include <tuple>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

template <class... T>
void HandlesBelow(const eng::GameObject& root, std::vector<eng::Handle<T>>&... out) {
    (out.clear(), ...);
    std::tuple<eng::KindOf<T>...> kinds;
    root.Visit([&](eng::GameObject& o) {
        for (auto& c : o.components())
            ([&] {
                if (T* t = std::get<eng::KindOf<T>>(kinds)(*c)) out.emplace_back(t);
            }(), ...);
        return true;
    });
}
