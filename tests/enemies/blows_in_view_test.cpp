// What an enemy's blow decides plays where the player is looking: the camera comes to the fight
// before the opponent answers, so a Vorlin killed by its answer falls in view on the sector it
// stood on, and the witch's refusal opens with the camera on the fight.
#include <gtest/gtest.h>

#include "enemies/EnemyActionsProcessor.h"
#include "enemies/EnemyFiguresGame.h"
#include "map/ClearOfHud.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimations.h"

namespace enemytest {
namespace {

using BlowsInView = EnemyFiguresGame;

TEST_F(BlowsInView, AVorlinKilledOnTheEnemiesTurnFallsInViewWhereItStood) {
    Sector& vorlinAt = Near(1);
    Sector& foeAt = *Map().GetNeighbour(vorlinAt, 1);
    ITroll& w = Stand(TrollTypes::WARRIOR, vorlinAt, 1);
    TrollWalkerView& figure = *TrollWalkerView::Of(w);
    // Its own steps, as the kind has them, so the turn's save takes it.
    ASSERT_NE(Foe(foeAt, EnemyKinds::Scorpion, 10, 9), nullptr);
    LookAway(vorlinAt);
    ASSERT_NE(maptest::Covered(vorlinAt), "") << "the fight starts out of sight";

    EndTurn();
    ASSERT_TRUE(RunTill([&] { return w.parameters.isDead; }, 10)) << "the scorpion's blow did not kill";
    EXPECT_FALSE(glide->isMove) << "it died before the camera came";
    EXPECT_EQ(maptest::Covered(vorlinAt), "") << "it died out of sight";
    EXPECT_TRUE(figure.animations->death->isMove) << "no death plays";
    EXPECT_TRUE(figure.gameObject()->activeInHierarchy());
    EXPECT_EQ(figure.sector.get(), &vorlinAt) << "the figure falls where it stood";
    EXPECT_LT(Dist(figure.gameObject()->position(), ViewOf(vorlinAt).gameObject()->position()), 1.0f);
    EXPECT_EQ(w.walker->GetSector(), Map().GetCentralSector()) << "its walker belongs to the village at once";

    ASSERT_TRUE(RunTill([&] { return !figure.animations->death->isMove; }, 3));
    EXPECT_FALSE(figure.gameObject()->activeSelf()) << "hidden once fallen";
}

TEST_F(BlowsInView, TheWitchsRefusalOpensWithTheCameraOnTheFight) {
    struct Case {
        const char* what;
        bool petStrikes;  // else the witch strikes and the Vorlin's answer is refused
    } cases[] = {{"the witch strikes a Vorlin", false}, {"a pet strikes the witch", true}};
    for (const Case& c : cases) {
        ClearStage();
        Sector& struckAt = Near(1);
        Sector& strikerAt = *Map().GetNeighbour(struckAt, 1);
        Sector& witchAt = c.petStrikes ? struckAt : strikerAt;
        Enemy& witch = Make(witchAt, EnemyKinds::Winterella, 10, 1);
        witch.properties.isPredator = true;
        Enemy* striker = &witch;
        if (c.petStrikes) {
            striker = &Make(strikerAt, EnemyKinds::Ant, 10, 2);
            striker->properties.isSlave = true;
        } else {
            Stand(TrollTypes::WARRIOR, struckAt, 5);
        }
        LookAway(struckAt);
        striker->walker.actionProcessor->isMyStep = true;
        striker->walker.actionProcessor->AttackTroll(&struckAt);
        ASSERT_TRUE(RunTill([&] { return IsOpen(kModalBox); }, 10)) << c.what << ": no refusal";
        EXPECT_FALSE(glide->isMove) << c.what << ": the box opened before the camera came";
        EXPECT_EQ(maptest::Covered(struckAt), "") << c.what << ": the box opened out of sight of the fight";
        EXPECT_EQ(witch.properties.health, 10) << c.what;
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        ASSERT_TRUE(RunTill([&] { return !striker->walker.actionProcessor->isMyStep; }, 10)) << c.what;
    }
}

}  // namespace
}  // namespace enemytest
