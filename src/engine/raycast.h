#pragma once
// Which object lies under a point: world box colliders (by layer mask) and interface elements.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace eng {

// Only enabled colliders on active objects whose layer bit (1u << layer) is in the mask count.
// Front to back means the smallest world z first; at equal z the later object in hierarchy order.

// The frontmost collider containing the point (x and y; the point's z is ignored), or nullptr.
GameObject* Raycast(Scene& scene, Vec3 worldPoint, uint32_t layerMask = ~0u);
// Every object with a collider containing the point, front to back, each once.
std::vector<GameObject*> RaycastAll(Scene& scene, Vec3 worldPoint, uint32_t layerMask = ~0u);
// The first collider met by a ray of unlimited length going straight up (world +y) from the point;
// a collider containing the point is met at once.
GameObject* RaycastUp(Scene& scene, Vec3 worldPoint, uint32_t layerMask = ~0u);

// The topmost interface element under a screen point (pixels) that takes presses: an interactable
// Button, or a UiElement with raycastTarget, active and enabled, in an enabled Canvas and not clipped
// away by a Mask above it. Topmost is drawn last: later in depth-first order, later canvases above.
GameObject* RaycastUi(Scene& scene, Vec2 screen);
// What a press at the screen point lands on: the interface first, else the world collider under
// the main camera's view of the point.
GameObject* PointerTargetAt(Scene& scene, Vec2 screen);

}  // namespace eng
