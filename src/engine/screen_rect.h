#pragma once
// Where an object shows on screen, for tools and tests that tap at objects by name.
#include <optional>

#include "engine/math.h"
#include "engine/object.h"

namespace eng {

// Interface objects: their rectangle. World objects: the bounds of their collider, else of their
// sprite, else an empty rectangle at their position. nullopt when it cannot be placed (a world
// object with no camera in the scene).
std::optional<Rect> ScreenRectOf(const GameObject& object);

}  // namespace eng
