#pragma once
// The stump's thrown grenade and the witch's blast. The grenade flies from the thrower to the
// target sector, spinning, bursts there and calls back; a grenade that cannot fly (no view, or
// switched off) bursts at once, unseen.
#include <functional>

#include "engine/math.h"
#include "engine/object.h"

class Boom;
class Enemy;
class EnemyAnimations;
class Sector;

class GrenadeView : public eng::Component {
public:
    std::function<void()> AfterBoom;
    eng::GameObject* baseParent = nullptr;
    bool isMove = false;
    eng::Vec3 target{};
    // Map units and degrees per second.
    float speed = 5;
    float speedRotation = 100;

    // Keeps its parent and rests there, switched off.
    void Initialize();
    // Flies to `s` under the sector views' parent; `after` runs once, after the burst.
    void MoveTo(const Sector* s, std::function<void()> after);
    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;
    // Back under its parent, switched off, unturned.
    void Reset();

private:
    void Boom();
    // Back in the thrower's hand, then the callback.
    void Land();
};

class EnemyAnimationGrenade : public eng::Component {
public:
    GrenadeView* grenade = nullptr;
    Enemy* enemy = nullptr;
    EnemyAnimations* hub = nullptr;
    const Sector* sector = nullptr;

    // Takes the grenade among the figure's parts.
    void Initialize(Enemy& owner, EnemyAnimations& animations);
    // The camera glides to the thrower, then the grenade flies; `landed` runs once on impact,
    // however the glide ends.
    void Play(const Sector* to, std::function<void()> landed);
    void Stop();
    void OnDestroy() override;

private:
    void Throw(unsigned id);
    unsigned playId_ = 0;
    std::function<void()> landed_;
};

class EnemyAnimationBoom : public eng::Component {
public:
    // The blast, a one-shot effect that removes itself 3 s after it goes off.
    ::Boom* boom = nullptr;

    void Initialize() {}
    // The blast leaves the figure where it stands in the world and goes off.
    void Play();
    void Stop() {}
};
