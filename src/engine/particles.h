#pragma once
// A small particle emitter: short-lived sprites thrown out of its object, for smoke, sparks and
// blasts. Particles are pooled child objects, so a running effect makes no objects after warm-up.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class SpriteRenderer;

struct ParticleSettings {
    std::string picture;
    float ratePerSecond = 10;
    // Particles thrown at once when the emitter starts playing.
    int burstCount = 0;
    // Seconds of emission after Play; 0 or less emits until Stop.
    float duration = 0;
    float lifetime = 1;
    // Start speed in world units per second, drawn from [minSpeed, maxSpeed].
    float minSpeed = 1;
    float maxSpeed = 1;
    // Main direction of flight and the full width of the cone around it, in degrees.
    Vec2 direction{0, 1};
    float spreadDegrees = 30;
    // World units per second squared.
    Vec2 gravity{0, 0};
    // Colour over life; the alpha fade comes from the two alphas.
    Color startColor = Color::White();
    Color endColor = Color::Clear();
    // Width and height of a particle in world units over its life.
    float startSize = 0.2f;
    float endSize = 0.2f;
    int order = 0;
    // The pool never grows past this; emission pauses while every particle is in flight.
    int maxParticles = 100;
};

class ParticleEmitter : public Component {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleSettings s) : settings(std::move(s)) {}

    ParticleSettings settings;
    // Starts by itself in its first animated frame, as effects made from templates expect.
    bool playOnStart = true;
    // Destroys its object once it has played and nothing is left in flight (one-shot blasts).
    bool destroyWhenFinished = false;

    // Starts (or restarts) emission, with the burst.
    void Play();
    // Ends emission; particles in flight live out their lifetime.
    void Stop();
    // Ends emission and hides every particle at once.
    void Clear();
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still in flight.
    bool IsAlive() const { return emitting_ || AliveCount() > 0; }
    int AliveCount() const;

    // Scales the whole simulation: 0 freezes it, 2 runs it twice as fast.
    void SetPlaybackSpeed(float speed) { playbackSpeed_ = speed < 0 ? 0 : speed; }
    float playbackSpeed() const { return playbackSpeed_; }

    void Animate(float dt) override;

private:
    struct Particle {
        Handle<GameObject> object;
        SpriteRenderer* sprite = nullptr;
        Vec2 velocity{};
        float age = 0;
        bool alive = false;
    };
    void Emit();
    Particle* FreeParticle();
    void Show(Particle& p);

    std::vector<Particle> pool_;
    float playbackSpeed_ = 1;
    bool started_ = false;
    bool emitting_ = false;
    double emitTime_ = 0;
    double emitDebt_ = 0;
};

}  // namespace eng
