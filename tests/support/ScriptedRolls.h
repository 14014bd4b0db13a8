#pragma once
// A random source that gives scripted rolls in order, then the lowest value of each range.
#include <deque>

#include "engine/random.h"

namespace test {

class ScriptedRolls : public eng::RandomSource {
public:
    explicit ScriptedRolls(std::deque<int> v) : values(std::move(v)) {}
    std::deque<int> values;
    int NextInt(int min, int) override {
        if (values.empty()) return min;
        int v = values.front();
        values.pop_front();
        return v;
    }
    float NextUnit() override { return 0.0f; }
};

}  // namespace test
