// The enemies' roster: a load of a full roster (40 enemies and 20 dens made from their templates
// onto their sectors) and the refill of its save record.
#include <benchmark/benchmark.h>

#include "FullRoster.h"
#include "enemies/EnemiesWalkersManager.h"
#include "map/Sector.h"

namespace {

using World = bench::FullRoster;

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
