#include "engine/random.h"

namespace eng {

int MersenneSource::NextInt(int min, int max) {
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
}

float MersenneSource::NextUnit() {
    // 24 random bits over [0, 2^24 - 1], so both 0 and 1 can come out.
    uint64_t bits = gen_() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

}  // namespace eng
