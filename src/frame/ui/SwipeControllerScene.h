#pragma once
// Builds the map's camera hub: a touch surface in front of the map (its box collider takes the
// presses the map's own objects leave), the glide, the border box, the zoom and the tap delivery.
#include "engine/camera.h"
#include "engine/math.h"
#include "engine/object.h"

class SwipeController;

// `border` is the box (world units, centred on the origin) the dragged camera's view stays in;
// taps go to objects on `touchLayer`.
SwipeController* BuildSwipeController(eng::GameObject* parent, eng::Camera* camera, eng::Vec2 border, int touchLayer);
