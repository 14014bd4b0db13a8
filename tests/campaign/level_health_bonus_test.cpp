// A creature made under one level and still standing when a level with another health bonus
// begins: its maximum health is the one a load of the new level gives it, so it regenerates the
// same whether or not the game was started again in between.
#include "campaign/LateCampaignPlay.h"
#include "enemies/Enemy.h"

namespace {

class LevelHealthBonus : public test::LateCampaignPlay {};

TEST_F(LevelHealthBonus, ACreatureTakesTheNewLevelsBonusAsALoadWouldGiveIt) {
    StartPastFirstDialog();
    ClearRoster();
    Levels().SetupLevel(28);  // level 29: no bonus
    const SectorCoord at = Put(EnemyKinds::SnowSpider, 4)->walker.GetSector()->position;
    auto spider = [&]() -> Enemy* { return Map().GetSector(at.x, at.y)->walkPlace->GetEnemy(); };
    const int plain = spider()->properties.healthMax;
    spider()->properties.Hurt(5);

    Levels().SetupLevel(29);  // level 30: one more
    ASSERT_NE(spider(), nullptr);
    EXPECT_EQ(spider()->properties.healthMax, plain + 1);
    EXPECT_EQ(spider()->properties.health, plain - 5) << "the health itself stays";

    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    ASSERT_NE(spider(), nullptr);
    EXPECT_EQ(spider()->properties.healthMax, plain + 1) << "the same maximum after a load";
    EXPECT_EQ(spider()->properties.health, plain - 5);
}

}  // namespace
