/*
 * Puts an effect in the world, cuts it loose from its parent and lets a timed routine destroy it.
 */
#include "frame/ui/Boom.h"

#include "frame/base/PrefabLoader.h"
#include "frame/services/SoundManager.h"

void DetachEffect(eng::Component& effect) { effect.gameObject()->SetParent(nullptr, true); }

void Boom::Play() {
    PlaySound(Sounds::CraftBoom);
    DetachEffect(*this);
    if (boom) boom->SetActive(true);
    StartRoutine("Live", Live());
}

eng::Routine Boom::Live() {
    co_await eng::Wait(time);
    eng::Destroy(gameObject());
}

Boom* Boom::PlayAt(const char* path, eng::GameObject* parent) {
    eng::GameObject* o = PrefabLoader::GetPrefab(path);
    Boom* effect = o ? o->GetComponent<Boom>() : nullptr;
    if (!effect) return nullptr;
    if (parent) o->SetParent(parent, false);
    // The position is local to `parent`, so it is set before Play detaches the effect and fixes
    // its place in the world.
    o->SetLocalPosition({0, 0, -20});
    effect->Play();
    return effect;
}
