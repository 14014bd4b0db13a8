// Pictures of what an enemy's blow decides, taken as the player sees it with the camera coming from
// the far side of the map: a Vorlin killed by a scorpion on the enemies' turn falling on its own
// sector, and the witch's refusal fading in over the fight. Each is checked as a player looks at it
// (the fight's sector on screen clear of the HUD when it happens) and written when
// VORLINS_SHOTS_DIR names a folder.
#include "campaign/MapShotGame.h"
#include "enemies/EnemyActionsProcessor.h"
#include "enemies/EnemyFiguresGame.h"
#include "frame/flow/TurnHandOff.h"
#include "map/ClearOfHud.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimations.h"

namespace enemytest {
namespace {

class BlowsInViewShots : public ::testing::TestWithParam<test::MapShot> {};

constexpr const char* kModalBox = "Canvas/Interface/ModalDialog";

TEST_P(BlowsInViewShots, AVorlinFallsAndTheWitchRefusesInView) {
    const test::MapShot shot = GetParam();
    test::ShotGame<EnemyFiguresGame> g;
    g.Start(shot, 1);
    eng::Engine& e = g.E();

    // A scorpion's blow on the enemies' turn kills the Warrior.
    Sector& vorlinAt = g.Near(1);
    Sector& foeAt = *g.Map().GetNeighbour(vorlinAt, 1);
    ITroll& warrior = g.Stand(TrollTypes::WARRIOR, vorlinAt, 1);
    TrollWalkerView& figure = *TrollWalkerView::Of(warrior);
    ASSERT_NE(g.Foe(foeAt, EnemyKinds::Scorpion, 10, 9), nullptr);
    g.LookAway(vorlinAt);
    TurnHandOff::EndPlayerTurn();
    ASSERT_TRUE(g.RunTill([&] { return figure.animations->death->isMove; }, 10)) << "no death played";
    EXPECT_EQ(maptest::Covered(vorlinAt), "") << "the Warrior dies out of sight";
    EXPECT_EQ(figure.sector.get(), &vorlinAt) << "the Warrior falls away from its sector";
    e.RunFor(0.2);
    ASSERT_TRUE(figure.animations->death->isMove);
    EXPECT_TRUE(figure.animations->death->deathObject->activeInHierarchy()) << "the fall is not drawn";
    test::SaveShot(e, shot, "blows", "death");
    ASSERT_TRUE(g.RunTill([&] { return GameManager::Instance->gameState == GameStates::PlayerTurn; }, 10));

    // The witch's blow on the Scout: the Scout's answer bounces off her.
    g.ClearStage();
    ScreenManager::Instance->mapScreen->CloseActions();
    Sector& scoutAt = g.Near(4);
    Sector& witchAt = *g.Map().GetNeighbour(scoutAt, 1);
    g.Stand(TrollTypes::SCOUT, scoutAt, 5);
    Enemy& witch = g.Make(witchAt, EnemyKinds::Winterella, 10, 1);
    witch.properties.isPredator = true;
    g.LookAway(scoutAt);
    witch.walker.actionProcessor->isMyStep = true;
    witch.walker.actionProcessor->AttackTroll(&scoutAt);
    ASSERT_TRUE(g.RunTill([&] { return g.E().scene().Find(kModalBox)->activeInHierarchy(); }, 10)) << "no refusal";
    EXPECT_EQ(maptest::Covered(scoutAt), "") << "the refusal opens out of sight of the fight";
    // Fading in over the fight, which shows through it.
    e.RunFor(0.3);
    test::SaveShot(e, shot, "blows", "refusal", kModalBox);
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlowsInViewShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace enemytest
