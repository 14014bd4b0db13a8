/*
 * Pins down the contract of Random's ranges: integers exclude the upper bound, floats include it,
 * and equal seeds repeat.
 */
#include <gtest/gtest.h>

#include "engine/random.h"

using eng::Random;

TEST(RandomRanges, KeepTheirBounds) {
    Random r(42);
    bool sawLow = false, sawHigh = false;
    // With four possible values, 5000 draws make missing either end practically impossible.
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7) << "the upper bound is exclusive";
        sawLow |= v == 3;
        sawHigh |= v == 6;
        float f = r.Range(1.5f, -0.5f);  // reversed bounds are allowed
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    struct Case { int min, max; };
    // An empty or reversed integer range yields its first bound: 9..2 gives 9.
    for (Case c : {Case{5, 5}, Case{9, 2}, Case{0, 0}}) EXPECT_EQ(r.Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomRanges, SameSeedSameSequenceAndScriptedSources) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));

    // Returns the extremes a source may give, so the ends are reached without luck: 10 − 1 = 9 and
    // 1.0 × 4 = 4.
    struct Highest : eng::RandomSource {
        int NextInt(int, int max) override { return max - 1; }
        float NextUnit() override { return 1.0f; }
    };
    Random s;
    s.SetSource(std::make_unique<Highest>());
    EXPECT_EQ(s.Range(0, 10), 9);
    EXPECT_EQ(s.Range(0.0f, 4.0f), 4.0f) << "float ranges include their upper bound";
}
