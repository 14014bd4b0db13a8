// Placing a level's enemies and dens on a real generated map: the ring, the accepted surfaces
// and the fall-back, the one-den rule, the find laid with a creature, the uniform pick; and the
// start finds of a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "campaign/LevelEnemyGenerator.h"
#include "enemies/screens/EnemyTemplates.h"
#include "engine/log.h"
#include "map/IWalkPlace.h"
#include "map/MapWorld.h"
#include "units/WalkersManager.h"

namespace {

// Compared with whole log lines by equality, so a line that merely contains this text is not
// counted.
constexpr const char* kNoSurface = "Not required surface on map";

// A random source whose integer draws all give one number, kept within the asked range with `max`
// excluded: 50 asked for from 0 to 5 comes out as 4. A test can so fix a roll and still let
// smaller draws stay in bounds.
struct ConstantSource : eng::RandomSource {
    explicit ConstantSource(int v_) : v(v_) {}
    int v;
    int NextInt(int min, int max) override { return std::clamp(v, min, max - 1); }
    float NextUnit() override { return 0.5f; }
};

class EnemyGenerator : public maptest::MapWorld {
protected:
    // The log is emptied last, since `NoSurfaceLines` counts the whole log and a line written
    // while the map is built would spoil the counts.
    void SetUp() override {
        RegisterEnemyTemplates(engine.templates());
        MapWorld::SetUp();
        eng::Log::Clear();
    }

    WalkersManager& Walkers() { return *map->walkersManager; }
    EnemiesWalkersManager& Roster() { return *Walkers().GetEnemyManager(); }
    // A radius that no sector has gives an empty list, so callers check the size or use rings
    // known to exist before taking `front()`.
    std::vector<Sector*> Ring(int r) {
        std::vector<Sector*> out;
        for (Sector* s : structure().GetAllSectors())
            if (s->position.radius == r) out.push_back(s);
        return out;
    }
    // Counts since `SetUp`, not since the previous check, so the expected numbers add up through a
    // test.
    int NoSurfaceLines() {
        return static_cast<int>(std::count_if(eng::Log::Lines().begin(), eng::Log::Lines().end(),
                                              [](const eng::LogLine& l) { return l.text == kNoSurface; }));
    }
    // Every sector of ring `r` but `keep` gets a walker.
    void FillRing(int r, Sector* keep = nullptr) {
        // With no `keep` the ring ends up full; with one, a single sector stays free and a later
        // random pick on the ring can only land there.
        for (Sector* s : Ring(r))
            if (s != keep) Walkers().CreateEnemy(s, EnemyKinds::Ant);
    }
};

}  // namespace

TEST_F(EnemyGenerator, AFullRingPlacesNothingAndSaysSoEachTime) {
    FillRing(2);
    const size_t enemies = Roster().GetEnemies().size();
    LevelEnemyGenerator::SetupEnemy(EnemyKinds::Spider, 2, FindKinds::None);
    LevelEnemyGenerator::SetupDen(EnemyKinds::Spider, 2, false);
    EXPECT_EQ(Roster().GetEnemies().size(), enemies);
    EXPECT_TRUE(Roster().GetDens().empty());
    // One line from the creature and one from the den. The check stands before the loop, so
    // whatever rings 0 and 7 log does not enter it.
    EXPECT_EQ(NoSurfaceLines(), 2);
    for (int ring : {0, 7}) {
        LevelEnemyGenerator::SetupEnemy(EnemyKinds::Spider, ring, FindKinds::None);
        EXPECT_EQ(Roster().GetEnemies().size(), enemies) << "ring " << ring;
    }
}

TEST_F(EnemyGenerator, AnAcceptedSurfaceFirstElseAnyButBurningSnow) {
    // Ants live on fields, forests, rivers and the snow after the cataclysm, not in deserts.
    const std::vector<SurfaceTypes> ant = LevelEnemyGenerator::GetSurfaces(EnemyKinds::Ant);
    ASSERT_NE(std::find(ant.begin(), ant.end(), SurfaceTypes::Forest), ant.end());
    ASSERT_EQ(std::find(ant.begin(), ant.end(), SurfaceTypes::Desert), ant.end());
    std::vector<Sector*> ring = Ring(3);
    // Four is the least that works: the two ends burn, index 1 is forest, and one plain desert
    // sector is still left.
    ASSERT_GE(ring.size(), 4u);
    for (Sector* s : ring) s->surface.surfaceType = SurfaceTypes::Desert;
    ring[1]->surface.surfaceType = SurfaceTypes::Forest;
    ring[0]->surface.surfaceType = SurfaceTypes::SnowFire;
    ring.back()->surface.surfaceType = SurfaceTypes::SnowFire;
    EXPECT_EQ(LevelEnemyGenerator::GetSectors(3, ant), std::vector<Sector*>{ring[1]});
    EXPECT_EQ(NoSurfaceLines(), 0);

    // With the forest gone no sector suits an ant, so the fall-back has to choose. The lowest and
    // the highest draw reach for the ends of the candidate list, just where the burning sectors
    // would be if they were let in.
    ring[1]->surface.surfaceType = SurfaceTypes::Desert;
    for (bool high : {false, true}) {
        Use(std::make_unique<maptest::ExtremeSource>(high));
        LevelEnemyGenerator::SetupEnemy(EnemyKinds::Ant, 3, FindKinds::None);
    }
    ASSERT_EQ(Roster().GetEnemies().size(), 2u);
    for (const auto& e : Roster().GetEnemies()) {
        const Sector* s = e->walker.sector.get();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->position.radius, 3);
        EXPECT_EQ(s->surface.surfaceType, SurfaceTypes::Desert) << "never on burning snow";
    }
    // The line is logged even when the fall-back finds a place: two creatures stand, and two lines
    // were written.
    EXPECT_EQ(NoSurfaceLines(), 2);
    EXPECT_TRUE(LevelEnemyGenerator::GetSurfaces(EnemyKinds::None).empty()) << "a kind without a row";
}

// The last argument turns the one-den rule on. The count behind it covers the whole map, so a den
// on ring 5 stops one asked for on ring 2, while `false` lets a second den of the kind in.
TEST_F(EnemyGenerator, OneDenOfAKindOnTheWholeMap) {
    Walkers().CreateDen(Ring(5).front(), EnemyKinds::Spider);
    LevelEnemyGenerator::SetupDen(EnemyKinds::Spider, 2, true);
    EXPECT_EQ(Roster().GetDens().size(), 1u) << "one stands on ring 5 already";
    EXPECT_EQ(LevelEnemyGenerator::GetDensCount(EnemyKinds::Spider), 1);
    LevelEnemyGenerator::SetupDen(EnemyKinds::Ant, 2, true);
    EXPECT_EQ(LevelEnemyGenerator::GetDensCount(EnemyKinds::Ant), 1) << "another kind is no obstacle";

    LevelEnemyGenerator::SetupDen(EnemyKinds::Bee, 2, false);
    LevelEnemyGenerator::SetupDen(EnemyKinds::Bee, 2, false);
    ASSERT_EQ(LevelEnemyGenerator::GetDensCount(EnemyKinds::Bee), 2);
    std::set<const Sector*> sectors;
    for (const auto& d : Roster().GetDens()) sectors.insert(d->walker.sector.get());
    // One spider den, one ant den and two bee dens make four; a shared sector would shrink the
    // set.
    EXPECT_EQ(sectors.size(), 4u) << "each den on a sector of its own";
}

TEST_F(EnemyGenerator, AFindGivenWithTheCreatureReplacesTheOldOne) {
    Sector* free = Ring(1).front();
    free->resource.SetFindKind(FindKinds::Acorn);
    FillRing(1, free);
    LevelEnemyGenerator::SetupEnemy(EnemyKinds::Ant, 1, FindKinds::Wood);
    EXPECT_EQ(free->resource.findKind, FindKinds::Wood);
    // `FillRing` ran earlier, so the last creature in the roster is the one just set up.
    EXPECT_EQ(free->walkPlace->walker.get(), &Roster().GetEnemies().back()->walker);

    Sector* other = Ring(2).front();
    other->resource.SetFindKind(FindKinds::Acorn);
    FillRing(2, other);
    LevelEnemyGenerator::SetupDen(EnemyKinds::Ant, 2, false, FindKinds::None);
    EXPECT_EQ(other->resource.findKind, FindKinds::Acorn) << "None leaves it";
    ASSERT_EQ(Roster().GetDens().size(), 1u);
    EXPECT_EQ(Roster().GetDens().front()->walker.sector.get(), other);
}

TEST_F(EnemyGenerator, EveryCandidateCanBeDrawnTheLastIncluded) {
    const std::vector<Sector*> candidates = LevelEnemyGenerator::GetSectors(4, LevelEnemyGenerator::GetSurfaces(EnemyKinds::Ant));
    // With a single candidate the first and the last would be the same, and the two draws would
    // prove nothing.
    ASSERT_GE(candidates.size(), 2u);
    Use(std::make_unique<maptest::ExtremeSource>(true));
    EXPECT_EQ(LevelEnemyGenerator::GetRandomSector(candidates), candidates.back());
    Use(std::make_unique<maptest::ExtremeSource>(false));
    EXPECT_EQ(LevelEnemyGenerator::GetRandomSector(candidates), candidates.front());
    // No candidates give null, so a caller has to check the result before using it.
    EXPECT_EQ(LevelEnemyGenerator::GetRandomSector({}), nullptr);
    EXPECT_EQ(LevelEnemyGenerator::GetRandomSector({candidates[1]}), candidates[1]);
}

TEST_F(EnemyGenerator, StartFindsComeWhenTheRollIsAtMostTheChance) {
    // Level 1 scatters with 50: a roll of 50 gives every empty sector a find, 51 none.
    ASSERT_EQ(LevelManager::Instance->curLevel->levelSetup->resourcesProb, 50);
    FindTables tables;
    // Each listed surface gets a table with one find, so an accepted roll has something to lay
    // wherever the sector lies.
    for (SurfaceTypes s : {SurfaceTypes::Desert, SurfaceTypes::Forest, SurfaceTypes::Mountains, SurfaceTypes::River,
                           SurfaceTypes::Field, SurfaceTypes::Snow, SurfaceTypes::SnowFire,
                           SurfaceTypes::SnowAfterCataclysm})
        tables[s] = {{static_cast<int>(FindKinds::Acorn), 5}};
    structure().SetupResources(tables);
    // The village is left out, as it has no row in the tables above.
    auto emptyCount = [&] {
        int n = 0;
        for (Sector* s : structure().GetAllSectors())
            n += s->surface.surfaceType != SurfaceTypes::Village && s->resource.IsEmtpy();
        return n;
    };
    const int before = emptyCount();
    ASSERT_GT(before, 0);
    // The refused roll goes first because it must leave the map as it was; after the roll of 50 no
    // empty sector remains to test with.
    Use(std::make_unique<ConstantSource>(51));
    LevelManager::Instance->GenerateFinds();
    EXPECT_EQ(emptyCount(), before);
    Use(std::make_unique<ConstantSource>(50));
    LevelManager::Instance->GenerateFinds();
    EXPECT_EQ(emptyCount(), 0);
}
