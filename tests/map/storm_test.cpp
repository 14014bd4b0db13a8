// A storm's turn: when it sends out a running snow spider, where the spider goes, and that the
// turn always goes on.
#include <deque>

#include "../units/UnitsWorld.h"
#include "campaign/Level.h"
#include "enemies/Enemy.h"
#include "engine/random.h"
#include "support/ScriptedRolls.h"
#include "units/WalkersManager.h"

namespace {

// Each test starts with a storm on (6, 2) in a level that lets storms send enemies, so a test
// changes just the condition it is about.
class StormTurn : public unitstest::UnitsWorld {
protected:
    Sector* stormSector = nullptr;

    void SetUp() override {
        UnitsWorld::SetUp();
        stormSector = &At(6, 2);
        stormSector->storm.CreateStorm();
        SetStormEnemies(true);
    }
    void SetStormEnemies(bool on) { LevelManager::Instance->curLevel->levelSetup->isStormEnemies = on; }
    // The scripted source holds a single value, so Roll comes after the enemies are placed; a draw
    // during the setup could otherwise use it up.
    void Roll(int value) { engine.gameRandom().SetSource(std::make_unique<test::ScriptedRolls>(std::deque<int>{value})); }
    WalkersManager& Walkers() { return *MapManager::Instance->walkersManager; }
    Enemy* EnemyOn(Sector& s) { return s.walkPlace->GetEnemy(); }
    int Spiders() {
        int n = 0;
        // Sectors are searched rather than a manager's list, and just the SnowSpiderRunner kind
        // adds one, so the plain Spider enemies from PutEnemy leave the count at zero.
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
            if (Enemy* e = s->walkPlace->GetEnemy()) n += e->properties.kind == EnemyKinds::SnowSpiderRunner;
        return n;
    }
    // A plain enemy somewhere out of the storm's way.
    Enemy* PutEnemy(int x, int y) { return Walkers().CreateEnemy(&At(x, y), EnemyKinds::Spider); }
};

struct SpawnCase {
    const char* name;
    int roll;
    // Both groups are put on the map, but the tamed ones must not count towards the limit of
    // three.
    int enemies, tamed;
    bool storms;
    bool spawned;
};

class StormSpawn : public StormTurn, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(StormSpawn, SendsASpiderOnARollOfAtMostThirtyWhileFewerThanThreeEnemiesRoam) {
    const SpawnCase& c = GetParam();
    SetStormEnemies(c.storms);
    for (int i = 0; i < c.enemies; ++i) PutEnemy(1 + i, 6);
    for (int i = 0; i < c.tamed; ++i) PutEnemy(1 + i, 8)->properties.Slave();
    Roll(c.roll);
    bool called = false;
    stormSector->storm.ProcessTurn([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Spiders(), c.spawned ? 1 : 0);
    EXPECT_EQ(stormSector->walkPlace->walker.get(), nullptr) << "the storm's own sector stays free";
}

// Rolls 30 and 31 lie on either side of the limit, while the other cases roll 0 so that the roll
// can't be what stops them. With two wild and three tamed enemies five stand on the map, yet the
// spider still comes because two is below three.
INSTANTIATE_TEST_SUITE_P(Cases, StormSpawn,
                         ::testing::Values(SpawnCase{"Roll30", 30, 0, 0, true, true}, SpawnCase{"Roll31", 31, 0, 0, true, false},
                                           SpawnCase{"TwoEnemies", 0, 2, 0, true, true},
                                           SpawnCase{"ThreeEnemies", 0, 3, 0, true, false},
                                           SpawnCase{"TamedOnesDoNotCount", 0, 2, 3, true, true},
                                           SpawnCase{"LevelWithoutStormEnemies", 0, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StormTurn, TheSpiderTakesTheFirstFreeNeighbourInDirectionOrder) {
    auto neighbours = MapManager::Instance->sectorsStructure->GetNeighbours(*stormSector);
    ASSERT_EQ(neighbours.size(), 6u);
    // With index 0 taken, the search has to pass over it and settle on index 1.
    Walkers().CreateEnemy(neighbours[0], EnemyKinds::Spider);
    Roll(0);
    stormSector->storm.GenerateEnemy();
    Enemy* spider = EnemyOn(*neighbours[1]);
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(spider->properties.kind, EnemyKinds::SnowSpiderRunner);
}

TEST_F(StormTurn, WithEveryNeighbourTakenNoSpiderIsMade) {
    auto neighbours = MapManager::Instance->sectorsStructure->GetNeighbours(*stormSector);
    for (Sector* n : neighbours) Walkers().CreateEnemy(n, EnemyKinds::Spider);
    const int before = Walkers().GetEnemyManager()->GetRealEnemiesCount();
    // GenerateEnemy is called directly because six enemies already stand round the storm:
    // ProcessTurn would send nothing at the limit of three, and the full ring would go untested.
    stormSector->storm.GenerateEnemy();
    EXPECT_EQ(Walkers().GetEnemyManager()->GetRealEnemiesCount(), before);
}

}  // namespace
