#pragma once
// The finds' picture set: one picture per kind, "Finds/<kind name>"; `None` has none.
#include <string>

#include "engine/object.h"
#include "items/kinds/FindKinds.h"

class FindsAssets : public eng::Component {
public:
    static constexpr const char* kFolder = "Finds/";

    // The kind's picture name; empty for `None` and for a number that names no kind.
    std::string GetSprite(FindKinds kind) const;
};
