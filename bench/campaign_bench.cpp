// Campaign costs: building the scenario and the level table at start-up, refilling the level's
// save record, and the level enemy generator's candidate search on a generated map.
#include <benchmark/benchmark.h>

#include "campaign/LevelDictionary.h"
#include "campaign/LevelEnemyGenerator.h"
#include "campaign/LevelManager.h"
#include "campaign/SceneDialogScenario.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "items/FindsManager.h"
#include "items/screens/ItemTemplates.h"
#include "map/MapManager.h"

namespace {

void BM_ScenarioAndLevelTable(benchmark::State& state) {
    for (auto _ : state) {
        // Both objects are built and destroyed within each round, so the time covers their
        // teardown too. The scenario comes first because the table is given its address, and for
        // the same reason it is destroyed last.
        SceneDialogScenario scenario;
        LevelDictionary table(&scenario);
        benchmark::DoNotOptimize(table.levels.data());
    }
}
BENCHMARK(BM_ScenarioAndLevelTable)->Unit(benchmark::kMicrosecond);

void BM_LevelRecordForSave(benchmark::State& state) {
    SceneDialogScenario scenario;
    LevelDictionary table(&scenario);
    Level& level = *table.levels[12];
    // Done once before the loop, so the rounds time GetLevelForSave alone.
    level.Reset();
    for (auto _ : state) benchmark::DoNotOptimize(level.GetLevelForSave().get());
}
BENCHMARK(BM_LevelRecordForSave);

void BM_EnemyGeneratorCandidates(benchmark::State& state) {
    eng::Engine engine;
    eng::Log::SetPrintLevel(eng::LogLevel::Warning);
    RegisterItemTemplates(engine.templates());
    engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>()->Initialize();
    engine.scene().CreateObject("LevelManager")->AddComponent<LevelManager>()->Initialize();
    // The level is made current before the MapManager initialises, so the map starts with a level
    // already set.
    LevelManager::Instance->SetupLevel(0);
    engine.scene().CreateObject("MapManager")->AddComponent<MapManager>()->Initialize();
    const std::vector<SurfaceTypes> surfaces{SurfaceTypes::Forest, SurfaceTypes::Field};
    // The list of surfaces is made once outside the loop, so its allocation is not timed; passing
    // the size on keeps the search's result in use.
    for (auto _ : state) benchmark::DoNotOptimize(LevelEnemyGenerator::GetSectors(4, surfaces).size());
}
BENCHMARK(BM_EnemyGeneratorCandidates)->Unit(benchmark::kMicrosecond);

}  // namespace
