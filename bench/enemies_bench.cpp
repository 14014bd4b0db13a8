// The enemies' roster: a load of a full roster (40 enemies and 20 dens made from their templates
// onto their sectors) and the refill of its save record.
#include <benchmark/benchmark.h>

#include "BenchManagers.h"
#include "enemies/EnemiesWalkersManager.h"
#include "map/Sector.h"

namespace {

struct World {
    eng::Engine engine;
    lEnemies full;

    World() {
        bench::StartManagers(engine);
        // Every slot filled, each on a sector of its own off the village.
        const auto& sectors = MapManager::Instance->sectorsStructure->GetAllSectors();
        size_t next = 0;
        auto take = [&] {
            while (sectors[next]->surface.surfaceType == SurfaceTypes::Village) ++next;
            return sectors[next++]->position;
        };
        const EnemyKinds kinds[] = {EnemyKinds::Ant, EnemyKinds::Spider, EnemyKinds::Bee, EnemyKinds::Slug};
        for (int i = 0; i < lEnemies::kEnemySlots; ++i) {
            const SectorCoord at = take();
            full.enemies[static_cast<size_t>(i)].Setup(kinds[i % 4], 2, 3, at.x, at.y, false, false,
                                                       TrollTypes::NONE, 0);
        }
        for (int i = 0; i < lEnemies::kDenSlots; ++i) {
            const SectorCoord at = take();
            full.dens[static_cast<size_t>(i)].Setup(kinds[i % 4], 9, at.x, at.y);
        }
    }
    EnemiesWalkersManager& Roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
};

void BM_LoadFullRoster(benchmark::State& bench) {
    World world;
    for (auto _ : bench) {
        world.Roster().Setup(world.full);
        benchmark::DoNotOptimize(world.Roster().GetEnemiesCount());
        bench.PauseTiming();
        world.engine.Step();  // the previous roster's objects go at the frame's end
        bench.ResumeTiming();
    }
    if (world.Roster().GetEnemiesCount() != lEnemies::kEnemySlots) bench.SkipWithError("not every enemy was made");
}
BENCHMARK(BM_LoadFullRoster)->Unit(benchmark::kMicrosecond);

void BM_FillSaveRecord(benchmark::State& bench) {
    World world;
    world.Roster().Setup(world.full);
    for (auto _ : bench) benchmark::DoNotOptimize(world.Roster().GetSaveStructure().get());
}
BENCHMARK(BM_FillSaveRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
