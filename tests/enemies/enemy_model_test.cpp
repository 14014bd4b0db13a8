/*
 * Checks the rules enemies follow in the model: what an own turn does to steps, stops and health,
 * whom a walker counts as an opponent, which sectors it may enter, where a lair puts a child and
 * how pets are counted and sent away. A test places its enemies through the fixture, writes their
 * properties directly, then runs a turn or asks a question and reads the properties back. State
 * carries over from one check to the next inside a test, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "EnemiesWorld.h"

namespace {

using K = EnemyKinds;
using S = SurfaceTypes;

class EnemyModel : public enemiestest::EnemiesWorld {
protected:
    Enemy& Make(K kind, int x, int y, S surface = S::Forest) {
        Enemy* e = front().CreateEnemy(&Ground(x, y, surface), kind);
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // One own turn; how often it called back.
    int OwnTurn(Enemy& e) {
        // The count is read as soon as ProcessTurn returns, so a 1 means the turn finished, and
        // called back once, inside the call itself.
        int calls = 0;
        e.ProcessTurn([&] { ++calls; });
        return calls;
    }
};

}  // namespace

TEST_F(EnemyModel, AnOwnTurnRefillsOrPaysForAStop) {
    Enemy& scorpion = Idle(Make(K::Scorpion, 4, 4));
    scorpion.properties.power = -3;
    EXPECT_EQ(OwnTurn(scorpion), 1);
    EXPECT_EQ(scorpion.properties.power, 1) << "refilled to the row's steps";

    // Stopped with nothing left: -5, no refill, and free again the turn after.
    scorpion.properties.power = 0;
    // The stop is paid for by the next own turn: power goes from 0 to -5 and the flag is cleared
    // in that same turn.
    scorpion.properties.Stop();
    EXPECT_EQ(OwnTurn(scorpion), 1);
    EXPECT_EQ(scorpion.properties.power, -5);
    EXPECT_FALSE(scorpion.properties.isStopped);
    // With the flag gone this turn refills. Both -3 above and -5 here end at 1, so the refill sets
    // the steps and does not add them to a debt.
    EXPECT_EQ(OwnTurn(scorpion), 1);
    EXPECT_EQ(scorpion.properties.power, 1);

    // The change delay counts down to 0 and stays there.
    scorpion.properties.delayChangeSector = 1;
    OwnTurn(scorpion);
    EXPECT_EQ(scorpion.properties.delayChangeSector, 0);
    EXPECT_TRUE(scorpion.properties.CanChangeSector());
    OwnTurn(scorpion);
    EXPECT_EQ(scorpion.properties.delayChangeSector, 0);
    // Finishing a change starts the wait again; until then the counter had run down from 1 and
    // stopped at 0, where a change is allowed.
    scorpion.properties.FinishChangeSector();
    EXPECT_EQ(scorpion.properties.delayChangeSector, 10) << "the normal preset's wait";

    // A dead enemy calls back at once and changes nothing.
    scorpion.properties.health = 0;
    // A power of -2 makes a wrong refill visible, since a living scorpion would end the turn at 1.
    scorpion.properties.power = -2;
    EXPECT_EQ(OwnTurn(scorpion), 1);
    EXPECT_EQ(scorpion.properties.power, -2);
}

TEST_F(EnemyModel, RegenerationUpToTheMaximumAtTheEndOfItsTurn) {
    Enemy& spider = Idle(Make(K::Spider, 4, 4));
    spider.properties.health = 3;
    OwnTurn(spider);
    EXPECT_EQ(spider.properties.health, 4);
    Enemy& scorpion = Idle(Make(K::Scorpion, 4, 5));
    // From 9 a gain of 2 would give 11; the cap holds it at 10.
    scorpion.properties.health = 9;
    OwnTurn(scorpion);
    EXPECT_EQ(scorpion.properties.health, 10) << "2 a turn, never above the maximum";
    scorpion.properties.health = 14;  // a loaded health above the maximum stays
    // The cap limits the gain and must not cut what is already there: taking the smaller of 14 + 2
    // and 10 would cost this scorpion 4 health.
    OwnTurn(scorpion);
    EXPECT_EQ(scorpion.properties.health, 14);
    Enemy& ant = Idle(Make(K::Ant, 4, 6));
    // The raised maximum leaves room for a gain, so health staying at 1 shows that the ant has no
    // regeneration, not that the cap stopped it.
    ant.properties.healthMax = 2;
    OwnTurn(ant);
    EXPECT_EQ(ant.properties.health, 1) << "an ant regains nothing";
}

TEST_F(EnemyModel, AFollowerWhoseLeaderDiedGoesFreeBeforeItActs) {
    Enemy& peasant = Make(K::PeasantFemale, 4, 4);
    peasant.properties.Slave();
    peasant.properties.SetMaster(Scout());
    OwnTurn(peasant);
    EXPECT_TRUE(peasant.properties.isSlave);
    EXPECT_EQ(peasant.properties.GetMaster(), &Scout());
    // The first turn, with the Scout alive, left the bond alone. Now his death is the one thing
    // changed, and the peasant's next turn drops both the led flag and the master.
    Scout().parameters.isDead = true;
    OwnTurn(peasant);
    EXPECT_FALSE(peasant.properties.isSlave);
    EXPECT_FALSE(peasant.properties.HasMaster());
}

TEST_F(EnemyModel, WhoAnEnemyFightsAndWhereItMayGo) {
    ITroll& w = Warrior();
    w.SetupPosition(&Ground(5, 4));
    Enemy& wild = Make(K::Bee, 4, 4);
    Enemy& pet = Make(K::Ant, 4, 5);
    pet.properties.Slave();
    Enemy& peasant = Make(K::PeasantMale, 3, 4);
    Den* den = front().CreateDen(&Ground(3, 5), K::Ant);
    Enemy& trader = Make(K::Trader, 3, 3);
    // Read as "`walker` is an opponent of the occupant".
    EXPECT_TRUE(wild.walker.IsOpponentForWalker(*w.walker));
    EXPECT_TRUE(wild.walker.IsOpponentForWalker(peasant.walker));
    EXPECT_TRUE(wild.walker.IsOpponentForWalker(pet.walker)) << "a free enemy fights a pet";
    // The relation is not symmetric: the free bee counts the pet as an opponent while the pet does
    // not count the bee. Swapping the two sides of a call can change the answer.
    EXPECT_FALSE(pet.walker.IsOpponentForWalker(wild.walker)) << "a pet counts nobody as its opponent";
    EXPECT_FALSE(pet.walker.IsOpponentForWalker(*w.walker));
    EXPECT_TRUE(peasant.walker.IsOpponentForWalker(wild.walker));
    EXPECT_FALSE(wild.walker.IsOpponentForWalker(wild.walker)) << "never itself";
    EXPECT_FALSE(den->walker.IsOpponentForWalker(wild.walker));
    EXPECT_FALSE(trader.walker.IsOpponentForWalker(wild.walker));
    // The bee stays at health 0 for the movement checks below, so CanMove answers by the sector
    // and does not ask whether the walker is alive.
    wild.properties.health = 0;
    EXPECT_FALSE(wild.walker.IsOpponentForWalker(*w.walker)) << "a dead enemy fights nobody";
    EXPECT_TRUE(pet.walker.IsFogScout());
    EXPECT_FALSE(peasant.walker.IsFogScout());

    // Where it may go: its surface, no storm, a web or poison only when it may enter them.
    Sector& webbed = Ground(7, 3);
    webbed.walkPlace->Web();
    Sector& poisoned = Ground(7, 4);
    poisoned.walkPlace->Poison();
    Sector& storm = Ground(8, 3);
    storm.storm.CreateStorm();
    for (Enemy* e : {&wild, &pet, &trader}) {
        EXPECT_TRUE(e->properties.CanMove(webbed));
        EXPECT_TRUE(e->properties.CanMove(poisoned));
        EXPECT_FALSE(e->properties.CanMove(storm));
    }
    EXPECT_FALSE(peasant.properties.CanMove(webbed));
    EXPECT_FALSE(peasant.properties.CanMove(poisoned));
    // A plain forest sector is the control: the peasant was refused above because of the web and
    // the poison, not because it cannot move.
    EXPECT_TRUE(peasant.properties.CanMove(Ground(8, 4)));
    EXPECT_FALSE(wild.properties.CanMove(Ground(8, 5, S::Mountains))) << "a bee keeps off the mountains";
}

TEST_F(EnemyModel, ALairsChildTakesTheFirstFreeNeighbourNearAVorlin) {
    Around(4, 4, S::Forest);
    Enemy& lair = Make(K::SnowSpider, 4, 4);
    EnemyChildsCreator& creator = *lair.childsCreator;
    EXPECT_TRUE(creator.IsChildsCreator());
    EXPECT_FALSE(creator.IsAllowedEnemyGeneration()) << "no Vorlin near";
    ITroll& w = Warrior();
    w.SetupPosition(&At(3, 4));
    EXPECT_TRUE(creator.IsAllowedEnemyGeneration());
    // Direction order from (4, 4): (4, 3) is the first neighbour; a dead walker there blocks it.
    Enemy& dead = Make(K::Ant, 4, 3);
    // Health 0 does not take the ant off its sector, so the search passes (4, 3) and settles on
    // (5, 4).
    dead.properties.health = 0;
    EXPECT_EQ(creator.GetSectorForEnemy(), &At(5, 4));
    creator.CreateChild(creator.GetSectorForEnemy());
    Enemy* child = roster().GetEnemies().back();
    EXPECT_EQ(child->properties.kind, K::SnowSpiderLittle);
    EXPECT_EQ(child->walker.GetSector(), &At(5, 4));

    // Every enemy of the roster counts against the preset's cap (7 on normal), pets included.
    while (roster().GetEnemiesCount() < 7) Make(K::Ant, 10, 2 + roster().GetEnemiesCount()).properties.Slave();
    // The cap is a separate question from IsAllowedEnemyGeneration, which looks for a Vorlin
    // nearby; a lair can pass one and fail the other.
    EXPECT_FALSE(creator.IsAllowedEnemyCount());

    // A lair beside the village never puts a child there.
    roster().ClearEnemiesAndDens();
    // The loop below fills the neighbours that are not village, leaving the Warrior's own sector
    // out of it. What remains free is village ground, so a null answer shows that the search skips
    // it instead of falling back on it.
    Enemy& byVillage = Make(K::ScorpionKing, 6, 5);
    for (Sector* n : MapManager::Instance->sectorsStructure->GetNeighbours(At(6, 5)))
        if (n->surface.surfaceType != S::Village && n != &At(3, 4)) front().CreateEnemy(n, K::Ant);
    EXPECT_EQ(byVillage.childsCreator->GetSectorForEnemy(), nullptr);
}

TEST_F(EnemyModel, PetsAreCountedFreedAndReplaced) {
    Enemy& first = Make(K::Ant, 4, 4);
    Enemy& second = Make(K::Bee, 4, 5);
    Enemy& follower = Make(K::PeasantMale, 4, 6);
    first.properties.Slave();
    second.properties.Slave();
    follower.properties.Slave();
    EXPECT_EQ(roster().GetSlavesCount(), 2) << "a following peasant is no pet";
    // One call takes away one pet, not all of them: the count goes from 2 to 1, and the ant goes
    // because it was made before the bee.
    roster().KillSlaves();
    EXPECT_EQ(roster().GetSlavesCount(), 1);
    EXPECT_TRUE(first.isRemoved) << "the first pet in roster order goes";
    EXPECT_TRUE(heard.empty()) << "a pet sent away is no destroyed enemy";
    EXPECT_EQ(At(4, 4).walkPlace->walker.get(), nullptr);
    // Freeing keeps the enemy in the roster: the bee still counts as one of its kind but no longer
    // as a pet, while the peasant stays led because this call passes followers over.
    roster().FreeSlaves();
    EXPECT_EQ(roster().GetSlavesCount(), 0);
    EXPECT_TRUE(follower.properties.isSlave);
    EXPECT_EQ(roster().GetEnemyCount(K::Bee), 1);
    EXPECT_EQ(roster().GetEnemyCount(K::Ant), 0);
}
