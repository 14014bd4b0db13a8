#pragma once
// Drags a find from its cell to another. It belongs to the find template; the drag rules live with the
// cells.
#include "engine/object.h"

class Find;

class FindDrag : public eng::Component {
public:
    void Initialize(Find* owner) { find = owner; }

    Find* find = nullptr;
};
