#pragma once
// Random numbers. Integer ranges exclude their upper bound (max <= min gives min); float ranges
// include both bounds (reversed bounds are allowed). The engine keeps two independent sources: one
// for the game's state and one for looks, so cosmetic draws never change a game's course.
#include <cstdint>
#include <memory>
#include <random>

namespace eng {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // min <= result < max; only called with max > min.
    virtual int NextInt(int min, int max) = 0;
    // Uniform in [0, 1].
    virtual float NextUnit() = 0;
};

class MersenneSource : public RandomSource {
public:
    explicit MersenneSource(uint64_t seed) : gen_(seed) {}
    int NextInt(int min, int max) override;
    float NextUnit() override;

private:
    std::mt19937_64 gen_;
};

class Random {
public:
    explicit Random(uint64_t seed = 1) : source_(std::make_unique<MersenneSource>(seed)) {}
    void Seed(uint64_t seed) { source_ = std::make_unique<MersenneSource>(seed); }
    // Tests can put a scripted source in place.
    void SetSource(std::unique_ptr<RandomSource> source) { source_ = std::move(source); }

    int Range(int min, int max) { return max <= min ? min : source_->NextInt(min, max); }
    float Range(float a, float b) {
        if (a > b) std::swap(a, b);
        float u = source_->NextUnit();
        float v = a + (b - a) * u;
        return v < a ? a : (v > b ? b : v);
    }
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::unique_ptr<RandomSource> source_;
};

}  // namespace eng
