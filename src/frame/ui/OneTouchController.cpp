/*
 * Handles a tap in two stages. It first looks on the touch layer under the pointer and runs the
 * TouchProcessor found there. With no object on that layer, it goes through the objects at the
 * same world point for one that takes taps itself. Both results are cleared first, so hit and
 * touch never carry over from an earlier tap.
 */
#include "frame/ui/OneTouchController.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/raycast.h"
#include "frame/ui/TouchController.h"
#include "frame/ui/TouchProcessor.h"

void OneTouchController::CastRay() {
    hit = nullptr;
    touch = nullptr;
    if (!camera) return;
    const eng::Vec2 screen = eng::Engine::Current().input().PointerPosition();
    eng::Vec3 at = camera->ScreenToWorld(screen);
    eng::GameObject* o = eng::Raycast(gameObject()->scene(), {at.x, at.y, 0}, 1u << touchLayer);
    if (!o) {
        TapBehindSurface(screen, at);
        return;
    }
    hit = o;
    TouchProcessor* p = o->GetComponent<TouchProcessor>();
    // Here hit stays set while touch is null: the object was found but has nothing to run.
    if (!p) return;
    touch = p;
    p->OnTouch();
}

void OneTouchController::TapBehindSurface(eng::Vec2 screen, eng::Vec3 world) {
    for (eng::GameObject* o : eng::RaycastAll(gameObject()->scene(), {world.x, world.y, 0})) {
        // An object with a TouchController is passed over, so it cannot take the tap from what
        // lies behind it.
        if (o->GetComponent<TouchController>()) continue;
        // Handles first: a handler may destroy or disable the others.
        std::vector<std::pair<eng::Handle<eng::Component>, eng::PointerHandler*>> handlers;
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<eng::PointerHandler*>(c.get())) handlers.emplace_back(c.get(), h);
        // The first other object decides: without a handler it blocks the tap, and hit stays null.
        if (handlers.empty()) return;
        hit = o;
        const eng::PointerEvent e{screen, {world.x, world.y, 0}, 0};
        for (auto& [component, handler] : handlers)
            if (component && component->IsActiveAndEnabled()) handler->OnTap(e);
        return;
    }
}
