// Map costs: the ring query (its kept answer, and the flood behind a first question) against the
// literal flood it replaces, generating a map, and one world turn of the 127 sectors.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "items/FindsManager.h"
#include "items/screens/ItemTemplates.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorStructureBuilder.h"
#include "map/SectorsStructure.h"

namespace {

struct MapBench {
    eng::Engine engine;
    MapManager* map = nullptr;
    MapBench() {
        eng::Log::SetPrintLevel(eng::LogLevel::Warning);
        RegisterItemTemplates(engine.templates());
        engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>()->Initialize();
        engine.scene().CreateObject("LevelManager")->AddComponent<LevelManager>()->Initialize();
        LevelManager::Instance->SetupLevel(0);
        map = engine.scene().CreateObject("MapManager")->AddComponent<MapManager>();
        map->Initialize();
    }
    SectorsStructure& structure() { return *map->sectorsStructure; }
};

// The flood exactly as first described: every neighbour floods again with one step less, and
// membership is a linear search of the list.
void LiteralIterate(const SectorsStructure& s, std::vector<Sector*>& list, int n, Sector* from) {
    std::vector<Sector*> local = s.GetNeighbours(*from);
    for (Sector* t : local)
        if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
    if (n - 1 > 0)
        for (Sector* t : local) LiteralIterate(s, list, n - 1, t);
}

std::vector<Sector*> LiteralRing(const SectorsStructure& s, Sector* centre, int radius) {
    std::vector<Sector*> list{centre};
    LiteralIterate(s, list, radius, centre);
    list.erase(list.begin());
    return list;
}

void BM_RingQuery(benchmark::State& state) {
    MapBench b;
    Sector& centre = *b.structure().GetCentralSector();
    const int radius = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(b.structure().GetNeighbours(centre, radius));
}
BENCHMARK(BM_RingQuery)->DenseRange(1, 6);

// The flood behind a first question, before its answer is kept.
void BM_RingQueryFlood(benchmark::State& state) {
    MapBench b;
    Sector& centre = *b.structure().GetCentralSector();
    const int radius = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(b.structure().sectorNeighborsFinder.GetNeighbors(b.structure().geometry, centre, radius));
}
BENCHMARK(BM_RingQueryFlood)->DenseRange(1, 6);

void BM_RingQueryLiteralFlood(benchmark::State& state) {
    MapBench b;
    Sector* centre = b.structure().GetCentralSector();
    const int radius = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(LiteralRing(b.structure(), centre, radius));
}
BENCHMARK(BM_RingQueryLiteralFlood)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// The widest query a sector can ask: from a corner, across the whole map.
void BM_RingQueryFromCornerAcrossTheMap(benchmark::State& state) {
    MapBench b;
    Sector& corner = *b.structure().GetSector(3, 0);
    for (auto _ : state) benchmark::DoNotOptimize(b.structure().GetNeighbours(corner, 12));
}
BENCHMARK(BM_RingQueryFromCornerAcrossTheMap);

void BM_MapGeneration(benchmark::State& state) {
    MapBench b;
    for (auto _ : state) {
        b.structure().Initialize();
        b.structure().StartNewGame();
        benchmark::DoNotOptimize(b.structure().GetAllSectors().data());
    }
}
BENCHMARK(BM_MapGeneration)->Unit(benchmark::kMicrosecond);

// Every surface grows finds from a five-row table, as the levels' tables do.
void BM_WorldTurnOf127Sectors(benchmark::State& state) {
    MapBench b;
    FindTable table;
    for (FindKinds k : {FindKinds::Acorn, FindKinds::Wood, FindKinds::Stone, FindKinds::Grass, FindKinds::Root})
        table.push_back({static_cast<int>(k), 5});
    FindTables tables;
    for (int s = 1; s <= 12; ++s) tables[static_cast<SurfaceTypes>(s)] = table;
    b.structure().StartNewGame();
    b.structure().SetupResources(tables);
    b.structure().GenerateResourcesResourcesIfEmpty(10);
    for (auto _ : state) b.map->ProcessTurn();
}
BENCHMARK(BM_WorldTurnOf127Sectors)->Unit(benchmark::kMicrosecond);

}  // namespace
