#pragma once
// What the difficulty asks of the map without knowing it: a redraw of the views that show values
// of the selected preset (every enemy's and den's). The map manager registers itself at start-up;
// with none registered there is nothing to redraw.
#include "engine/handle.h"

class IDifficultyViews {
public:
    virtual ~IDifficultyViews() = default;
    virtual void UpdateDifficultyViews() = 0;
};

namespace DifficultyViews {
void Register(eng::Handle<IDifficultyViews> views);
void Update();
}  // namespace DifficultyViews
