#include <gtest/gtest.h>

#include <string>

#include "EnemiesWorld.h"

namespace {

using K = EnemyKinds;
using S = SurfaceTypes;

class Dens : public enemiestest::EnemiesWorld {
protected:
    // A den at (4, 4) with every neighbour of that surface and empty.
    Den& Place(K kind, S around = S::Forest) {
        roster().ClearEnemiesAndDens();
        Around(4, 4, around);
        Den* den = front().CreateDen(&Ground(4, 4), kind);
        EXPECT_NE(den, nullptr);
        return *den;
    }
    // One den turn on a scripted roll; how many enemies it sent out.
    int Turn(Den& den, int roll) {
        const int before = roster().GetEnemiesCount();
        const size_t draws = rolls->asked.size();
        rolls->ints.push_back(roll);
        int calls = 0;
        den.ProcessTurn([&] { ++calls; });
        EXPECT_EQ(calls, 1) << "the den's turn calls back once, before it returns";
        EXPECT_EQ(rolls->asked.size(), draws + 1) << "the roll is drawn every turn";
        if (rolls->asked.size() > draws) {
            EXPECT_EQ(rolls->asked.back(), std::make_pair(0, 100));
        }
        return roster().GetEnemiesCount() - before;
    }
};

}  // namespace

// The spawn chance: preset factor times the row's percent times the wound bonus, against a roll
// of 0 to 99 that spawns while chance >= roll.
TEST_F(Dens, RollsByPresetAndWounds) {
    struct Case {
        std::string name;
        DifKinds preset;
        K kind;
        int health;  // -1: the row's own
        int lastSpawningRoll;
    };
    const Case cases[] = {
        {"normal ant den", DifKinds::Norm, K::Ant, -1, 20},
        {"normal ant den at half health", DifKinds::Norm, K::Ant, 5, 20},
        {"normal ant den below half health", DifKinds::Norm, K::Ant, 4, 26},
        {"easy ant den", DifKinds::Easy, K::Ant, -1, 15},
        {"hard ant den", DifKinds::Hard, K::Ant, -1, 40},
        {"hard ant den below half health", DifKinds::Hard, K::Ant, 1, 52},
        {"normal bee den at 7 (15 halved)", DifKinds::Norm, K::Bee, 7, 20},
        {"normal bee den at 6", DifKinds::Norm, K::Bee, 6, 26},
        {"easy spider den", DifKinds::Easy, K::Spider, -1, 26},
        {"hard slug den", DifKinds::Hard, K::Slug, -1, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DifficultManager::Instance->Select(c.preset);
        for (int roll : {0, c.lastSpawningRoll, c.lastSpawningRoll + 1}) {
            if (roll > 99) continue;
            Den& den = Place(c.kind, c.kind == K::Spider ? S::Mountains : S::Forest);
            if (c.health >= 0) den.properties.health = c.health;
            EXPECT_EQ(Turn(den, roll), roll <= c.lastSpawningRoll ? 1 : 0) << "roll " << roll;
        }
    }
}

TEST_F(Dens, TheSpawnedEnemyTakesTheFirstFittingNeighbourAndWaitsForTheNextTurn) {
    Den& den = Place(K::Ant);
    // Direction order from (4, 4): north-east (4, 3) first, then east (5, 4).
    At(4, 3).surface.surfaceType = S::Mountains;
    ASSERT_EQ(Turn(den, 0), 1);
    Enemy* ant = roster().GetEnemies().back();
    EXPECT_EQ(ant->properties.kind, K::Ant);
    EXPECT_EQ(ant->walker.GetSector(), &At(5, 4)) << "an ant may not stand on mountains";
    EXPECT_EQ(At(5, 4).walkPlace->walker.get(), &ant->walker);
    EXPECT_EQ(At(4, 4).walkPlace->walker.get(), &den.walker) << "the den keeps its sector";
}

TEST_F(Dens, CapsComeAfterTheRoll) {
    // Two ant dens share the ants' cap of 2; a tamed ant does not count.
    Den& first = Place(K::Ant);
    Around(8, 8, S::Forest);
    Den* second = front().CreateDen(&Ground(8, 8), K::Ant);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Turn(first, 0), 1);
    EXPECT_EQ(Turn(*second, 0), 1);
    EXPECT_EQ(Turn(first, 0), 0) << "two free ants on the map";
    EXPECT_EQ(Turn(*second, 0), 0);
    roster().GetEnemies().front()->properties.Slave();
    EXPECT_EQ(Turn(*second, 0), 1) << "a pet is no free ant";

    // On easy the scorpions' cap of 1 less 1 still allows one.
    DifficultManager::Instance->Select(DifKinds::Easy);
    Den& scorpions = Place(K::Scorpion);
    EXPECT_EQ(Turn(scorpions, 0), 1);
    EXPECT_EQ(Turn(scorpions, 0), 0);

    // The real enemies' cap (4 on easy) stops every den; pets and peasants do not count.
    Den& bees = Place(K::Bee);
    for (int y : {8, 9, 10}) front().CreateEnemy(&Ground(2, y), K::Spider);
    front().CreateEnemy(&Ground(3, 9), K::PeasantMale);
    front().CreateEnemy(&Ground(3, 10), K::Spider)->properties.Slave();
    EXPECT_EQ(roster().GetRealEnemiesCount(), 3);
    EXPECT_EQ(Turn(bees, 0), 1);
    EXPECT_EQ(Turn(bees, 0), 0) << "four real enemies on easy";
}

TEST_F(Dens, ABoxedInDenDrawsItsRollAndSpawnsNothing) {
    // Every neighbour taken by a walker, alive or dead.
    Den& walled = Place(K::Ant);
    bool first = true;
    for (Sector* n : MapManager::Instance->sectorsStructure->GetNeighbours(At(4, 4))) {
        Enemy* e = front().CreateEnemy(n, K::Spider);
        if (first) e->properties.health = 0, first = false;
    }
    // A dead walker does not block a den (only a live one does).
    EXPECT_EQ(Turn(walled, 0), 1);
    EXPECT_EQ(Turn(walled, 0), 0);

    // Only surfaces the kind may not stand on.
    EXPECT_EQ(Turn(Place(K::Ant, S::Mountains), 0), 0);

    // Beside the village, with its other neighbours wrong: never onto the village.
    roster().ClearEnemiesAndDens();
    Around(6, 5, S::Desert);
    Sector& nearVillage = Ground(6, 5);
    Den* den = front().CreateDen(&nearVillage, K::Ant);
    ASSERT_NE(den, nullptr);
    EXPECT_EQ(Turn(*den, 0), 0);
}

TEST_F(Dens, ADenAnswersVorlinsOnlyAndFallsThroughTheFront) {
    Den& den = Place(K::Stump);
    ITroll& w = Warrior();
    w.SetupPosition(&Ground(5, 4));
    EXPECT_TRUE(den.walker.IsOpponentForWalker(*w.walker));
    Enemy* spider = front().CreateEnemy(&Ground(3, 4), K::Spider);
    EXPECT_FALSE(den.walker.IsOpponentForWalker(spider->walker)) << "enemies never fight a den";
    EXPECT_FALSE(den.walker.IsCanMove());
    den.walker.Hurt(150);
    EXPECT_EQ(den.properties.health, 0);
    EXPECT_FALSE(den.walker.IsOpponentForWalker(*w.walker));

    // Without a view its end goes on at once: the crash after 0.1 s, the den off the map.
    den.walker.CheckDead();
    EXPECT_EQ(roster().GetDensCount(), 0);
    EXPECT_EQ(At(4, 4).walkPlace->walker.get(), nullptr);
    EXPECT_FALSE(front().DestroyDen(&den)) << "a second removal does nothing";
    den.walker.CheckDead();
    engine.RunFor(0.2);
}
