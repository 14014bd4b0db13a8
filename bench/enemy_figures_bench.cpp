// Enemy and den figures animating at once on the real map screen: 40 enemies walking onto their
// places with their walk frames, 20 dens fading in, over and over. The frame's update without
// drawing (headless), and the whole frame drawn by the software renderer at 1280x720, beside the
// same frame with the figures switched off.
#include <benchmark/benchmark.h>

#include <vector>

#include "MapGame.h"
#include "enemies/Den.h"
#include "enemies/screens/DenWalkerView.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "enemies/screens/EnemyAnimations.h"
#include "frame/ui/SmoothlyShowControl.h"

namespace {

using bench::MapGame;

struct Crowd {
    std::vector<Enemy*> enemies;
    std::vector<Den*> dens;

    Crowd() {
        // The crowded map's figures, topped up to every saved slot: 40 enemies and 20 dens.
        auto& walkers = *MapManager::Instance->walkersManager;
        auto& roster = *walkers.GetEnemyManager();
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
            if (s->surface.surfaceType == SurfaceTypes::Village || s->walkPlace->walker) continue;
            if (roster.GetEnemiesCount() < 40) walkers.CreateEnemy(s, EnemyKinds::Ant);
            else if (roster.GetDensCount() < 20) walkers.CreateDen(s, EnemyKinds::Spider);
        }
        enemies = roster.GetEnemies();
        dens = roster.GetDens();
    }
    void Hide() {
        for (Enemy* e : enemies) e->gameObject()->SetActive(false);
        for (Den* d : dens) d->gameObject()->SetActive(false);
    }
    // Every figure that has come to rest starts again: a walk from beside its place, a fade-in.
    void KeepMoving() {
        for (Enemy* e : enemies)
            if (auto* hub = e->gameObject()->GetComponent<EnemyAnimations>(); hub && !hub->IsMoving()) {
                e->gameObject()->SetLocalPosition({0.9f, 0.3f, 0});
                hub->PlayGoToSector(true, false, nullptr);
            }
        for (Den* d : dens)
            if (auto* v = d->gameObject()->GetComponent<DenWalkerView>(); v && !v->smoothlyShowControl->isOpen) v->Show();
    }
};

void Run(benchmark::State& state, eng::Backend backend, bool hidden = false) {
    MapGame game(true, backend);
    ScreenManager::Instance->mapScreen->CloseActions();
    ScreenManager::Instance->mapScreen->camera->size = 11;
    Crowd crowd;
    if (hidden) crowd.Hide();
    crowd.KeepMoving();
    game.engine.Step();
    for (auto _ : state) {
        crowd.KeepMoving();
        // The map is redrawn every frame, as it is while anything moves on it.
        game.engine.scene().MarkDirty();
        game.engine.Step();
    }
    state.counters["enemies"] = static_cast<double>(crowd.enemies.size());
    state.counters["dens"] = static_cast<double>(crowd.dens.size());
}

void BM_EnemyFiguresAnimatingUpdate(benchmark::State& state) { Run(state, eng::Backend::Headless); }
BENCHMARK(BM_EnemyFiguresAnimatingUpdate)->Unit(benchmark::kMicrosecond);

void BM_EnemyFiguresAnimatingFrame(benchmark::State& state) { Run(state, eng::Backend::Software); }
BENCHMARK(BM_EnemyFiguresAnimatingFrame)->Unit(benchmark::kMillisecond);

// The same map frame with every enemy and den figure switched off: what the figures add.
void BM_EnemyFiguresHiddenFrame(benchmark::State& state) { Run(state, eng::Backend::Software, true); }
BENCHMARK(BM_EnemyFiguresHiddenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
