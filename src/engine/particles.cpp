/*
 * Runs a particle effect from a pool of child objects that are hidden and reused rather than
 * destroyed. Each animated frame first ages and moves the live particles, then turns elapsed time
 * into a debt of particles owed and emits the whole ones. Starting a particle means taking a free
 * slot, giving it a random heading and speed, and showing it at age zero. The pool is the shared
 * state: a slot counts as free when it is not alive but its object still exists.
 */
#include "engine/particles.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace eng {

void ParticleEmitter::Play() {
    // Stays set after Stop and Clear, so playOnStart cannot start the effect a second time.
    started_ = true;
    emitting_ = true;
    emitTime_ = 0;
    emitDebt_ = 0;
    for (int i = 0; i < settings.burstCount; ++i) Emit();
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() {
    emitting_ = false;
    for (auto& p : pool_) {
        p.alive = false;
        if (GameObject* o = p.object.get()) o->SetActive(false);
    }
}

int ParticleEmitter::AliveCount() const {
    int n = 0;
    // A particle whose object was destroyed from outside does not count, so it cannot keep IsAlive
    // true.
    for (auto& p : pool_)
        if (p.alive && p.object) ++n;
    return n;
}

ParticleEmitter::Particle* ParticleEmitter::FreeParticle() {
    for (auto& p : pool_)
        if (!p.alive && p.object) return &p;
    if (static_cast<int>(pool_.size()) >= settings.maxParticles) {
        // Someone may have destroyed pooled objects: reuse their slots rather than grow.
        for (auto& p : pool_)
            if (!p.object) {
                p = Particle{};
                GameObject* o = gameObject()->CreateChild("Particle");
                p.object = Handle<GameObject>(o);
                p.sprite = o->AddComponent<SpriteRenderer>();
                return &p;
            }
        return nullptr;
    }
    GameObject* o = gameObject()->CreateChild("Particle");
    Particle p;
    p.object = Handle<GameObject>(o);
    p.sprite = o->AddComponent<SpriteRenderer>();
    pool_.push_back(p);
    // The pointer lasts only until the pool grows again; Emit finishes with it before asking for
    // another.
    return &pool_.back();
}

void ParticleEmitter::Emit() {
    Particle* p = FreeParticle();
    if (!p) return;
    Random& looks = Engine::Current().looksRandom();
    float speed = looks.Range(settings.minSpeed, settings.maxSpeed);
    float half = settings.spreadDegrees * 0.5f;
    // With spreadDegrees 30 the turn lies between -15 and 15 degrees.
    float turn = looks.Range(-half, half) * kDegToRad;
    Vec2 d = settings.direction;
    float len = d.Length();
    // Normalised so that the length of direction does not alter the speed; a zero direction
    // becomes straight up.
    d = len > 0 ? d * (1.0f / len) : Vec2{0, 1};
    float c = std::cos(turn), s = std::sin(turn);
    p->velocity = Vec2{d.x * c - d.y * s, d.x * s + d.y * c} * speed;
    p->age = 0;
    p->alive = true;
    GameObject* o = p->object.get();
    o->SetLocalPosition({0, 0, 0});
    p->sprite->SetPicture(settings.picture);
    p->sprite->SetOrder(settings.order);
    Show(*p);
    o->SetActive(true);
}

void ParticleEmitter::Show(Particle& p) {
    float t = settings.lifetime > 0 ? Clamp01(p.age / settings.lifetime) : 1.0f;
    p.sprite->SetColor(Lerp(settings.startColor, settings.endColor, t));
    float size = Lerp(settings.startSize, settings.endSize, t);
    if (p.sprite->size() != Vec2{size, size}) p.sprite->SetSize({size, size});
}

void ParticleEmitter::Animate(float dt) {
    if (!started_ && playOnStart) Play();
    float step = dt * playbackSpeed_;
    if (step <= 0) return;

    for (auto& p : pool_) {
        if (!p.alive) continue;
        GameObject* o = p.object.get();
        if (!o) {
            p.alive = false;
            continue;
        }
        p.age += step;
        if (p.age >= settings.lifetime) {
            p.alive = false;
            o->SetActive(false);
            continue;
        }
        // Velocity changes before position, so this step's gravity already counts in this step's
        // movement.
        p.velocity = p.velocity + settings.gravity * step;
        Vec3 pos = o->localPosition();
        o->SetLocalPosition({pos.x + p.velocity.x * step, pos.y + p.velocity.y * step, pos.z});
        Show(p);
    }

    if (emitting_) {
        double before = emitTime_;
        emitTime_ += step;
        double span = step;
        if (settings.duration > 0 && emitTime_ >= settings.duration) {
            // Only the part of the step inside the duration emits: with duration 1, 0.9 already
            // played and a step of 0.25, the span is 0.1.
            span = settings.duration - before;
            emitting_ = false;
        }
        // Fractions carry over: 10 per second at steps of 0.05 adds 0.5, giving one particle every
        // second frame.
        emitDebt_ += settings.ratePerSecond * (span > 0 ? span : 0);
        // A huge rate or a long frame cannot emit more than the pool holds anyway.
        if (emitDebt_ > settings.maxParticles) emitDebt_ = settings.maxParticles;
        while (emitDebt_ >= 1) {
            emitDebt_ -= 1;
            Emit();
        }
    }

    // Tested last, after this frame's deaths and births; started_ keeps an emitter that has not
    // played yet from being destroyed.
    if (destroyWhenFinished && started_ && !IsAlive()) Destroy(gameObject());
}

}  // namespace eng
