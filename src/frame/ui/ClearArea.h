#pragma once
// The largest rectangle of the screen that none of the given rectangles covers: where the HUD
// leaves the map in sight.
#include <vector>

#include "engine/math.h"

// All rectangles in one space (screen pixels, say). Covered parts that lie outside `screen` are
// ignored; with nothing covered the answer is `screen` itself.
eng::Rect LargestClearRect(const eng::Rect& screen, const std::vector<eng::Rect>& covered);
