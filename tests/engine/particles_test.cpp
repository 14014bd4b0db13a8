/*
 * Runs a ParticleEmitter inside a real engine with short stretches of simulated time and compares
 * the particles with values worked out by hand. Particles are seen from outside, as active
 * SpriteRenderers below the emitter's object, so their positions, colours and sizes are read off
 * the scene. Most tests share a fixture whose emitter they adjust before the engine first runs.
 * The last one builds its own engines from one seed and shows that emission leaves the game's
 * random sequence alone.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sprite.h"

using namespace eng;

namespace {

// Passes draws through to a real source and counts them.
struct CountingSource : RandomSource {
    MersenneSource inner{3};
    // Points at a counter in the test, because the source itself is handed over to the generator
    // and the test keeps no pointer to it.
    int* calls;
    explicit CountingSource(int* c) : calls(c) {}
    int NextInt(int min, int max) override {
        ++*calls;
        return inner.NextInt(min, max);
    }
    float NextUnit() override {
        ++*calls;
        return inner.NextUnit();
    }
};

struct ParticlesFixture : ::testing::Test {
    Engine engine;
    GameObject* holder = engine.scene().CreateObject("Smoke");
    ParticleEmitter* emitter = nullptr;
    void SetUp() override {
        ParticleSettings s;
        s.picture = "Fx/Puff";
        // 20 a second living 0.5 s each settles at 20 × 0.5 = 10 in flight, the count the playback
        // test expects.
        s.ratePerSecond = 20;
        s.lifetime = 0.5f;
        s.minSpeed = 1;
        s.maxSpeed = 3;
        s.spreadDegrees = 90;
        emitter = holder->AddComponent<ParticleEmitter>(s);
    }
    // Inactive objects are left out, so a pooled particle that has died adds no position. The list
    // follows the hierarchy, which lets two calls be compared element by element.
    std::vector<Vec3> Positions() const {
        std::vector<Vec3> out;
        for (auto* sr : holder->GetComponentsInChildren<SpriteRenderer>(false)) out.push_back(sr->gameObject()->position());
        return out;
    }
};

EngineOptions Seeded(uint64_t seed) {
    EngineOptions o;
    o.seed = seed;
    return o;
}

// Moves the game generator on by eight draws, so two engines compare equal only if both stood at
// the same place before the call.
std::vector<int> DrawGame(Engine& engine) {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(engine.gameRandom().Range(0, 1000));
    return out;
}

}  // namespace

TEST_F(ParticlesFixture, PlaybackSpeedScalesTheWholeSimulation) {
    // Shorter than the 0.5 s lifetime: about 0.3 × 20 = 6 particles are out and none is due to
    // die.
    engine.RunFor(0.3);
    auto before = Positions();
    int alive = emitter->AliveCount();
    ASSERT_GT(alive, 0);
    emitter->SetPlaybackSpeed(0);
    EXPECT_EQ(emitter->playbackSpeed(), 0.0f);
    // Four lifetimes, long enough to replace every particle if the simulation were still moving.
    engine.RunFor(2);
    EXPECT_EQ(emitter->AliveCount(), alive) << "frozen: nothing dies, nothing is emitted";
    EXPECT_EQ(Positions(), before) << "frozen: nothing moves";

    emitter->SetPlaybackSpeed(1);
    engine.RunFor(1);
    EXPECT_NE(Positions(), before);
    // At a steady rate the count in flight is rate x lifetime, at any playback speed.
    EXPECT_NEAR(emitter->AliveCount(), 10, 1);
    // At double speed 40 a second are emitted and each lives 0.25 s: 40 × 0.25 is again 10.
    emitter->SetPlaybackSpeed(2);
    engine.RunFor(1);
    EXPECT_NEAR(emitter->AliveCount(), 10, 1);
}

TEST_F(ParticlesFixture, ParticlesFlyFadeAndDieAfterTheirLifetime) {
    ParticleSettings& s = emitter->settings;
    s.ratePerSecond = 0;
    s.burstCount = 5;
    s.duration = 0.1f;
    s.minSpeed = s.maxSpeed = 2;
    s.spreadDegrees = 0;
    s.direction = {1, 0};
    s.startColor = Color(1, 0.5f, 0, 1);
    s.endColor = Color(1, 0.5f, 0, 0);
    s.startSize = 0.2f;
    s.endSize = 0.6f;
    // Leaves the explicit Play below as the one start, so the burst is counted once.
    emitter->playOnStart = false;
    emitter->Play();
    // Checked before any frame has run: the burst comes out inside Play itself.
    EXPECT_EQ(emitter->AliveCount(), 5);
    // Half of the 0.5 s lifetime. Distance is 2 × 0.25 = 0.5, alpha is halfway from 1 to 0, and
    // size is halfway from 0.2 to 0.6, which is 0.4.
    engine.RunFor(0.25);
    ASSERT_EQ(emitter->AliveCount(), 5);
    auto sprites = holder->GetComponentsInChildren<SpriteRenderer>(false);
    ASSERT_EQ(sprites.size(), 5u);
    for (auto* sr : sprites) {
        EXPECT_EQ(sr->picture(), "Fx/Puff");
        EXPECT_NEAR(sr->gameObject()->localPosition().x, 0.5f, 1e-3);
        EXPECT_NEAR(sr->gameObject()->localPosition().y, 0.0f, 1e-5);
        EXPECT_NEAR(sr->color().a, 0.5f, 1e-3);
        EXPECT_NEAR(sr->size().x, 0.4f, 1e-3);
    }
    EXPECT_TRUE(emitter->IsAlive());
    // 0.55 s in total, past both the lifetime and the 0.1 s of emission.
    engine.RunFor(0.3);
    EXPECT_EQ(emitter->AliveCount(), 0);
    EXPECT_FALSE(emitter->IsAlive()) << "emission is over and nothing is in flight";
    EXPECT_TRUE(holder->GetComponentsInChildren<SpriteRenderer>(false).empty()) << "dead particles are hidden";

    // Replaying reuses the pool rather than making new objects.
    size_t pooled = holder->ChildCount();
    emitter->Play();
    engine.RunFor(0.25);
    EXPECT_EQ(emitter->AliveCount(), 5);
    EXPECT_EQ(holder->ChildCount(), pooled);

    // A one-shot blast takes its object away when it is over.
    Handle<GameObject> h(holder);
    emitter->destroyWhenFinished = true;
    engine.RunFor(1);
    EXPECT_FALSE(h);
}

TEST_F(ParticlesFixture, GravityBendsTheFlight) {
    ParticleSettings& s = emitter->settings;
    s.ratePerSecond = 0;
    s.burstCount = 1;
    s.lifetime = 5;
    s.minSpeed = s.maxSpeed = 2;
    s.spreadDegrees = 0;
    s.direction = {0, 1};
    s.gravity = {0, -4};
    // 2 × 1 − ½ × 4 × 1² = 0; the wider tolerance on y leaves room for motion worked out in steps.
    engine.RunFor(1);  // up at 2, slowed by 4: back near the start after one second
    auto pos = Positions();
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_NEAR(pos[0].x, 0, 1e-5);
    EXPECT_NEAR(pos[0].y, 0, 0.1);
}

TEST(ParticlesRandom, EmittingDrawsOnlyFromTheLooksSource) {
    std::vector<int> untouched;
    {
        // This engine is gone at the end of the block, before the second one with the same seed is
        // built.
        Engine engine(Seeded(42));
        untouched = DrawGame(engine);
    }
    Engine engine(Seeded(42));
    int looksCalls = 0;
    engine.looksRandom().SetSource(std::make_unique<CountingSource>(&looksCalls));
    ParticleSettings s;
    s.ratePerSecond = 50;
    s.minSpeed = 0.5f;
    s.maxSpeed = 4;
    s.spreadDegrees = 180;
    auto* sparks = engine.scene().CreateObject("Sparks")->AddComponent<ParticleEmitter>(s);
    // 50 a second for 0.9 s makes about 45 particles.
    engine.RunFor(0.9);
    ASSERT_GT(sparks->AliveCount(), 40);
    EXPECT_GE(looksCalls, 2 * sparks->AliveCount()) << "a speed and a direction per particle";
    EXPECT_EQ(DrawGame(engine), untouched) << "the game's sequence is as if nothing had been emitted";
}
