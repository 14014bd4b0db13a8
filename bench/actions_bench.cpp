// Showing one Vorlin's action buttons: every action of the panels on its sector and its six
// neighbours, and for a Scout with a crossbow the bow on the second ring too.
#include <benchmark/benchmark.h>

#include <map>

#include "BenchManagers.h"

#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frame/services/DifficultManager.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "items/screens/ItemTemplates.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/WorldManager.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "units/actions/SectorActions.h"

namespace {

struct ActionsBench {
    eng::Engine engine;
    std::map<Sector*, SectorActions*> panels;

    ActionsBench() {
        eng::Log::SetPrintLevel(eng::LogLevel::Warning);
        bench::StartManagers(engine);
        TrollsManager::Instance->SetupBaseTrolls();
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
            auto* p = engine.scene().CreateObject("Panel")->AddComponent<SectorActions>();
            p->Initialize();
            p->Setup(s);
            panels[s] = p;
        }
    }
    ITroll& Scout(FindKinds weapon) {
        ITroll& t = *TrollsManager::Instance->scout;
        Sector* home = MapManager::Instance->sectorsStructure->GetSector(6, 3);
        t.walker->SetSector(home);
        t.inventory.AddFindAtFreeCell(FindsManager::Instance->CreateFind(weapon));
        t.parameters.power = 3;
        // An enemy on every other sector around, so the fighting rules have targets to test.
        int i = 0;
        for (Sector* s : MapManager::Instance->sectorsStructure->GetNeighbours(*home, 2))
            if (i++ % 2 == 0) MapManager::Instance->walkersManager->CreateEnemy(s, EnemyKinds::Ant);
        return t;
    }
};

void BM_ShowScoutActionsWithSecondRing(benchmark::State& state) {
    ActionsBench b;
    ITroll& scout = b.Scout(FindKinds::Crossbow);
    auto panelFor = [&b](Sector& s) { return b.panels[&s]; };
    for (auto _ : state) benchmark::DoNotOptimize(SectorActions::ShowAround(scout, panelFor));
}
BENCHMARK(BM_ShowScoutActionsWithSecondRing)->Unit(benchmark::kMicrosecond);

void BM_ShowScoutActionsFirstRing(benchmark::State& state) {
    ActionsBench b;
    ITroll& scout = b.Scout(FindKinds::Bow);
    auto panelFor = [&b](Sector& s) { return b.panels[&s]; };
    for (auto _ : state) benchmark::DoNotOptimize(SectorActions::ShowAround(scout, panelFor));
}
BENCHMARK(BM_ShowScoutActionsFirstRing)->Unit(benchmark::kMicrosecond);

}  // namespace
