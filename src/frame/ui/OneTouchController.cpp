#include "frame/ui/OneTouchController.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/raycast.h"
#include "frame/ui/TouchProcessor.h"

void OneTouchController::CastRay() {
    hit = nullptr;
    touch = nullptr;
    if (!camera) return;
    eng::Vec3 at = camera->ScreenToWorld(eng::Engine::Current().input().PointerPosition());
    eng::GameObject* o = eng::Raycast(gameObject()->scene(), {at.x, at.y, 0}, 1u << touchLayer);
    if (!o) return;
    hit = o;
    TouchProcessor* p = o->GetComponent<TouchProcessor>();
    if (!p) return;
    touch = p;
    p->OnTouch();
}
