// The fight cloud over the enemies' own blows: an ant's lunge at a Vorlin shows the swords midway
// between the two sectors, and a run into the village shows them over the village; an ant's
// answer to a Vorlin's blow adds no cloud of its own. Each picture is checked as a player looks at
// it and written when VORLINS_SHOTS_DIR names a folder.

#include "campaign/MapShotGame.h"
#include "enemies/EnemyFiguresGame.h"
#include "units/screens/FightCloud.h"

namespace enemytest {
namespace {

class EnemyFightCloudShots : public ::testing::TestWithParam<test::MapShot> {};

TEST_P(EnemyFightCloudShots, LungesAndAssaultsShowTheSwords) {
    const test::MapShot shot = GetParam();
    test::ShotGame<EnemyFiguresGame> g;
    g.Start(shot);
    eng::Engine& e = g.E();
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mapScreen);
    e.RunFor(1);
    FightCloud& cloud = *sm->mapScreen->fightCloud;
    eng::Camera& cam = *sm->mapScreen->camera;
    auto look = [&](Sector& at) {
        const eng::Vec3 p = g.ViewOf(at).gameObject()->position();
        cam.gameObject()->SetLocalPosition({p.x, p.y, -10});
        e.scene().MarkDirty();
    };
    auto near = [](eng::Vec3 a, eng::Vec3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; };
    Sector& village = *g.Map().GetCentralSector();
    Sector& vorlinAt = g.Near(1);
    Sector& antAt = *g.Map().GetNeighbour(vorlinAt, 1);
    ITroll& warrior = g.Place(TrollTypes::WARRIOR, vorlinAt, 3);
    if (Building* house = warrior.GetBuilding()) house->isOn = true;
    sm->mapScreen->UpdateView();
    Enemy& ant = g.Make(antAt, EnemyKinds::Ant);
    cloud.Hide();
    look(vorlinAt);

    // The ant's own lunge, once the camera has come to the Vorlin.
    EnemyFiguresGame::Hub(ant).PlayAttackWalker(&vorlinAt, true, [] {});
    EXPECT_TRUE(g.RunTill([&] { return cloud.gameObject()->activeSelf(); }, 3)) << "no cloud over the ant's lunge";
    EXPECT_TRUE(cloud.sword->gameObject()->activeSelf());
    const eng::Vec3 mid = (g.ViewOf(vorlinAt).GetLocalPosition() + g.ViewOf(antAt).GetLocalPosition()) * 0.5f;
    EXPECT_TRUE(near(cloud.gameObject()->localPosition(), mid)) << "the cloud stands midway between the two";
    e.RunFor(0.3);
    test::SaveShot(e, shot, "enemy_fight", "lunge");
    ASSERT_TRUE(g.RunTill([&] { return !EnemyFiguresGame::Hub(ant).IsMoving(); }, 5));

    // An answer to a Vorlin's blow: the Vorlin's own run shows the cloud, the answer none.
    cloud.Hide();
    EnemyFiguresGame::Hub(ant).PlayAttackWalker(&vorlinAt, false, [] {});
    e.RunFor(0.1);
    EXPECT_FALSE(cloud.gameObject()->activeSelf()) << "the answer shows a cloud of its own";
    ASSERT_TRUE(g.RunTill([&] { return !EnemyFiguresGame::Hub(ant).IsMoving(); }, 5));

    // A run into the village.
    Sector& gate = *g.Map().GetNeighbour(village, 4);
    Enemy& raider = g.Make(gate, EnemyKinds::Ant);
    cloud.Hide();
    look(village);
    EnemyFiguresGame::Hub(raider).PlayAttackVillage(&village, [] {});
    EXPECT_TRUE(cloud.gameObject()->activeSelf()) << "no cloud over the village's assault";
    EXPECT_TRUE(near(cloud.gameObject()->localPosition(), g.ViewOf(village).GetLocalPosition())) << "the cloud is on the village";
    e.RunFor(0.3);
    test::SaveShot(e, shot, "enemy_fight", "village");
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, EnemyFightCloudShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace enemytest
