// The enemies' thinking: one whole half-turn of a full roster without figures (the engine's own
// per-frame cost beside it, since each enemy's turn waits for the next frame), and one way search
// on a full map with the step's grid already filled, beside the literal layered search.
#include <benchmark/benchmark.h>

#include "../tests/enemies/LiteralPathFinder.h"
#include "FullRoster.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/EnemyActionsProcessor.h"
#include "map/Sector.h"

namespace {

using World = bench::FullRoster;

void BM_EnemiesHalfTurn(benchmark::State& bench) {
    World world;
    int64_t frames = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        world.Roster().Setup(world.full);
        world.engine.Step();
        bench.ResumeTiming();
        world.Roster().ProcessTurn();
        while (world.Roster().IsTurnRunning()) {
            world.engine.Step();
            ++frames;
        }
    }
    bench.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EnemiesHalfTurn)->Unit(benchmark::kMicrosecond);

// The engine's cost of one frame with the same roster standing idle.
void BM_FrameBesideTheRoster(benchmark::State& bench) {
    World world;
    world.Roster().Setup(world.full);
    for (auto _ : bench) world.engine.Step();
}
BENCHMARK(BM_FrameBesideTheRoster)->Unit(benchmark::kMicrosecond);

// An enemy at the rim of a crowded map looking four steps across it.
struct Search {
    World world;
    Enemy* enemy = nullptr;
    Sector* target = nullptr;
    Search() {
        // Ground an ant walks everywhere: only the crowd stands in the way.
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
            if (s->surface.surfaceType != SurfaceTypes::Village) s->surface.surfaceType = SurfaceTypes::Forest;
            s->storm.isStorm = false;
            s->walkPlace->isWeb = s->walkPlace->isPoison = false;
        }
        world.Roster().Setup(world.full);
        Sector* from = MapManager::Instance->sectorsStructure->GetSector(6, 2);
        target = MapManager::Instance->sectorsStructure->GetSector(6, 5);
        if (IMapWalker* w = from->walkPlace->walker.get()) w->SetSector(nullptr);
        if (IMapWalker* w = target->walkPlace->walker.get()) w->SetSector(nullptr);
        enemy = world.Roster().CreateEnemy(from, EnemyKinds::Ant);
    }
};

void BM_PathFinderOnFilledGrid(benchmark::State& bench) {
    Search s;
    EnemyAI& ai = *s.enemy->walker.actionProcessor->ai;
    ai.mapView.FillByCurrentMap();
    EnemyTargetSector target(s.target, *s.enemy);
    for (auto _ : bench) {
        target.wayToTarget.reset();
        ai.pathFinder.FindWay(target);
        benchmark::DoNotOptimize(target.distance);
    }
    if (!target.wayToTarget) bench.SkipWithError("no way found");
}
BENCHMARK(BM_PathFinderOnFilledGrid)->Unit(benchmark::kNanosecond);

void BM_LiteralPathSearch(benchmark::State& bench) {
    Search s;
    for (auto _ : bench) benchmark::DoNotOptimize(enemiestest::LiteralFindWay(*s.enemy, *s.target).distance);
    if (!enemiestest::LiteralFindWay(*s.enemy, *s.target).found) bench.SkipWithError("no way found");
}
BENCHMARK(BM_LiteralPathSearch)->Unit(benchmark::kNanosecond);

}  // namespace
