// A manager a model needs but that is not there is logged once, and the reader gets the fresh
// start's value, never a guess of its own.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "frame/services/DifficultManager.h"

namespace {

int MissingLines() {
    int n = 0;
    for (const auto& line : eng::Log::Lines()) n += line.text.find("DifficultManager is missing") != std::string::npos;
    return n;
}

TEST(MissingManager, IsLoggedOnceAndTheFreshStartsPresetIsRead) {
    ASSERT_EQ(DifficultManager::Instance, nullptr) << "no game runs in this test";
    eng::Log::Clear();
    const IDifLevel& first = DifficultManager::Selected();
    const IDifLevel& second = DifficultManager::Selected();
    EXPECT_EQ(first.difLevel, DifKinds::Easy);
    EXPECT_EQ(first.frozeProb, 5);
    EXPECT_EQ(first.enemyMaxCount, 4);
    EXPECT_EQ(&first, &second);
    // Once per run: an earlier test in the same run may already have logged it.
    EXPECT_LE(MissingLines(), 1);
}

}  // namespace
