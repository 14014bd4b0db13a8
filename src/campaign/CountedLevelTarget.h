#pragma once
// A level target whose N counters travel in the saved game in a fixed order; Reset clears them
// with the reached mark, and a short array on restore keeps the values as they are.
#include <array>
#include <vector>

#include "campaign/ILevelTarget.h"

template <int N>
class CountedLevelTarget : public ILevelTarget {
public:
    explicit CountedLevelTarget(LocalStrings description_) { description = description_; }

    void Reset() override {
        isReached = false;
        values.fill(0);
    }
    std::vector<int> GetTargetValues() const override { return {values.begin(), values.end()}; }
    void SetupTargetValues(const std::vector<int>& saved) override {
        if (saved.size() < values.size()) return;
        for (int i = 0; i < N; ++i) values[i] = saved[i];
    }

protected:
    std::array<int, N> values{};
};
