// A load in the game: the saved game of a running level read and applied over the open map, as
// the main menu's continue does, on the software renderer. The frame after it, where the old
// views go, is not timed.
#include <benchmark/benchmark.h>

#include "MapGame.h"
#include "frame/flow/GameManager.h"

namespace {

using bench::MapGame;

void BM_LoadInGame(benchmark::State& state) {
    MapGame game(false);
    GameManager& manager = *GameManager::Instance;
    manager.Save();
    int loaded = 0;
    for (auto _ : state) {
        manager.Load([&] { ++loaded; });
        state.PauseTiming();
        game.engine.Step();
        state.ResumeTiming();
    }
    if (loaded == 0) state.SkipWithError("the saved game was not loaded");
}
BENCHMARK(BM_LoadInGame)->Unit(benchmark::kMillisecond);

}  // namespace
