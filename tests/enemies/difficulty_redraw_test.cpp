// An enemy's view shows values of the selected difficulty, so choosing another preset redraws
// every enemy on the map at once.
#include <gtest/gtest.h>

#include "EnemiesWorld.h"

namespace {

using enemiestest::ViewOf;

class DifficultyRedraw : public enemiestest::CountedAntsWorld {};

}  // namespace

TEST_F(DifficultyRedraw, EachChoiceRedrawsEveryEnemyOnTheMap) {
    Enemy& a = Ant(3, 3);
    Enemy& b = Ant(3, 5);
    for (DifKinds kind : {DifKinds::Hard, DifKinds::Easy, DifKinds::Easy}) {
        const int before[] = {ViewOf(a).redraws, ViewOf(b).redraws};
        DifficultManager::Instance->Select(kind);
        EXPECT_EQ(ViewOf(a).redraws, before[0] + 1) << static_cast<int>(kind);
        EXPECT_EQ(ViewOf(b).redraws, before[1] + 1) << static_cast<int>(kind);
    }
    // A saved choice is applied through the same selection.
    const int before = ViewOf(a).redraws;
    DifficultManager::Instance->SelectDif(2);
    EXPECT_EQ(ViewOf(a).redraws, before + 1);
}
