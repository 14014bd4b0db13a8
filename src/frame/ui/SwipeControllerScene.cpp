/*
 * Assembles the hub as a small object tree and wires its components together. The hub component
 * comes first because the touch surface and the tap component point back to it. The glide, zoom
 * and tap components sit on the hub object itself, while the surface and the border box get child
 * objects for their colliders.
 */
#include "frame/ui/SwipeControllerScene.h"

#include "engine/collider.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/CameraMoveController.h"
#include "frame/ui/OneTouchController.h"
#include "frame/ui/PinchTouchController.h"
#include "frame/ui/SwipeController.h"
#include "frame/ui/TouchController.h"

namespace {
// In front of the map, behind the camera; wide enough for any place the camera can be.
constexpr float kSurfaceDepth = -5;
constexpr float kSurfaceSize = 400;
}  // namespace

// Only builds and links; the hub's Initialize still has to be called on the result before the map
// is used.
SwipeController* BuildSwipeController(eng::GameObject* parent, eng::Camera* camera, eng::Vec2 border, int touchLayer) {
    eng::GameObject* hub = parent->CreateChild("SwipeController");
    auto* swipe = hub->AddComponent<SwipeController>();

    eng::GameObject* surface = hub->CreateChild("TouchSurface");
    surface->SetLocalPosition({0, 0, kSurfaceDepth});
    surface->AddComponent<eng::BoxCollider2D>(eng::Vec2{kSurfaceSize, kSurfaceSize});
    auto* touch = surface->AddComponent<TouchController>();
    touch->camera = camera;
    touch->swipeController = swipe;

    auto* move = hub->AddComponent<CameraMoveController>();
    move->camera = camera;

    eng::GameObject* box = hub->CreateChild("Borders");
    auto* collider = box->AddComponent<eng::BoxCollider2D>(border);
    // The box only gives its size: it takes no presses.
    collider->SetEnabled(false);
    auto* borders = box->AddComponent<CameraBordersController>();
    borders->camera = camera;
    borders->borderCollider = collider;

    // Linked here because the borders component is created after the glide.
    move->borders = borders;

    auto* pinch = hub->AddComponent<PinchTouchController>();
    pinch->camera = camera;
    pinch->cameraBordersController = borders;

    auto* one = hub->AddComponent<OneTouchController>();
    one->camera = camera;
    one->swipeController = swipe;
    one->touchLayer = touchLayer;

    // The hub's own handles are filled last, once each part exists. Until then its methods would
    // skip the missing parts.
    swipe->touchController = touch;
    swipe->cameraMoveController = move;
    swipe->cameraBordersController = borders;
    swipe->pinchTouchController = pinch;
    swipe->oneTouchController = one;
    return swipe;
}
