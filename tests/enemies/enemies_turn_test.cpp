#include <gtest/gtest.h>

#include "EnemiesWorld.h"

namespace {

using K = EnemyKinds;
using S = SurfaceTypes;
using enemiestest::ViewOf;

class EnemiesTurn : public enemiestest::CountedAntsWorld {};

}  // namespace

TEST_F(EnemiesTurn, AnEmptyMapHandsBackWithinTheCall) {
    roster().ProcessTurn();
    EXPECT_EQ(flow.handBacks, 1);
    EXPECT_FALSE(roster().IsTurnRunning());
}

TEST_F(EnemiesTurn, EveryEnemyOnceThenEveryDenThenOneHandBack) {
    Enemy& a = Ant(3, 3);
    Enemy& b = Ant(3, 5);
    Around(8, 8, S::Forest);
    Den* den = front().CreateDen(&Ground(8, 8), K::Bee);
    ASSERT_NE(den, nullptr);
    roster().enemyBuilder->pathBee = enemiestest::kCountedTemplate;
    // The den's roll spawns a bee: it joins the roster and does not act in this turn.
    rolls->ints = {0};
    roster().ProcessTurn();
    EXPECT_EQ(flow.handBacks, 0) << "each enemy's turn waits for the next frame";
    ASSERT_TRUE(engine.RunUntil([&] { return flow.handBacks > 0; }, 5));
    EXPECT_EQ(ViewOf(a).turnsEnded, 1);
    EXPECT_EQ(ViewOf(b).turnsEnded, 1);
    ASSERT_EQ(roster().GetEnemiesCount(), 3);
    Enemy& spawned = *roster().GetEnemies().back();
    EXPECT_EQ(ViewOf(spawned).turnsEnded, 0) << "made in this turn: it acts from the next";
    engine.RunFor(1);
    EXPECT_EQ(flow.handBacks, 1) << "one hand-back per half-turn";
    roster().FinishTurn();
    EXPECT_EQ(flow.handBacks, 1) << "a late end finds no turn to hand back";

    rolls->ints = {99};
    ASSERT_TRUE(RunEnemyTurn());
    EXPECT_EQ(ViewOf(spawned).turnsEnded, 1);
    EXPECT_EQ(ViewOf(a).turnsEnded, 2);
}

TEST_F(EnemiesTurn, AStartDuringARunningTurnDoesNotStartASecond) {
    Ant(3, 3);
    Ant(3, 5);
    roster().ProcessTurn();
    roster().ProcessTurn();
    ASSERT_TRUE(engine.RunUntil([&] { return flow.handBacks > 0; }, 5));
    engine.RunFor(1);
    EXPECT_EQ(flow.handBacks, 1);
}

// The queue is taken when the turn starts; what is removed before its place comes is skipped.
TEST_F(EnemiesTurn, AnEnemyRemovedBeforeItsPlaceIsSkipped) {
    Enemy& first = Ant(3, 3);
    Enemy& pet = Ant(3, 5);
    Enemy& last = Ant(3, 7);
    pet.properties.Slave();
    ViewOf(first).atTurnEnd = [&](Enemy&) { front().DestroyEnemy(&pet); };
    ASSERT_TRUE(RunEnemyTurn());
    EXPECT_EQ(ViewOf(first).turnsEnded, 1);
    EXPECT_EQ(ViewOf(last).turnsEnded, 1);
    EXPECT_EQ(roster().GetEnemiesCount(), 2);

    // The last one removed: the turn still goes on to the dens and hands back.
    engine.Step();
    ViewOf(first).atTurnEnd = [&](Enemy&) { front().DestroyEnemy(&last); };
    ASSERT_TRUE(RunEnemyTurn());
    EXPECT_EQ(roster().GetEnemiesCount(), 1);
}

// The sweeps after the enemies and after the dens remove the dead without a report.
TEST_F(EnemiesTurn, TheDeadAreSweptQuietly) {
    Enemy& killed = Ant(3, 3);
    Ant(3, 5);
    // Killed before its place comes (a pet killed by another enemy).
    killed.properties.health = 0;
    bool killedActed = false;
    ViewOf(killed).atTurnEnd = [&](Enemy&) { killedActed = true; };
    const eng::Handle<Enemy> killedHandle(&killed);
    Den* den = front().CreateDen(&Ground(8, 8), K::Spider);
    den->properties.health = 0;
    const eng::Handle<Den> denHandle(den);
    ASSERT_TRUE(RunEnemyTurn());
    EXPECT_FALSE(killedActed) << "a dead enemy calls back at once and takes no turn";
    EXPECT_EQ(roster().GetEnemiesCount(), 1);
    EXPECT_EQ(roster().GetDensCount(), 0);
    EXPECT_EQ(At(8, 8).walkPlace->walker.get(), nullptr);
    EXPECT_TRUE(heard.empty()) << "the sweeps report nothing";
    engine.Step();
    EXPECT_FALSE(killedHandle) << "both objects are gone";
    EXPECT_FALSE(denHandle);
}

TEST_F(EnemiesTurn, ChangingSectorsAndStormsNeverHoldTheTurnBack) {
    Sector& changing = Ground(2, 4);
    changing.changeSurfaceProcessor.StartChange(S::Field);
    Ground(9, 4).storm.CreateStorm();
    for (int level : {23, 24}) {
        SCOPED_TRACE(level);
        LevelManager::Instance->SetupLevel(level);
        ASSERT_TRUE(RunEnemyTurn());
    }
    EXPECT_EQ(flow.handBacks, 2);
}
