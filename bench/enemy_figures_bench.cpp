// Enemy and den figures animating at once on the real map screen: 40 enemies walking onto their
// places with their walk frames, 20 dens fading in, over and over. The frame's update without
// drawing (headless), and the whole frame drawn by the software renderer at 1280x720.
#include <benchmark/benchmark.h>

#include <vector>

#include "MapGame.h"
#include "enemies/Den.h"
#include "enemies/DenWalkerView.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimations.h"
#include "frame/ui/SmoothlyShowControl.h"

namespace {

using bench::MapGame;

struct Crowd {
    std::vector<Enemy*> enemies;
    std::vector<Den*> dens;

    Crowd() {
        auto& roster = *MapManager::Instance->walkersManager->GetEnemyManager();
        enemies = roster.GetEnemies();
        dens = roster.GetDens();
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

void Run(benchmark::State& state, eng::Backend backend) {
    MapGame game(true, backend);
    ScreenManager::Instance->mapScreen->CloseActions();
    ScreenManager::Instance->mapScreen->camera->size = 11;
    Crowd crowd;
    crowd.KeepMoving();
    game.engine.Step();
    for (auto _ : state) {
        crowd.KeepMoving();
        game.engine.Step();
    }
    state.counters["enemies"] = static_cast<double>(crowd.enemies.size());
    state.counters["dens"] = static_cast<double>(crowd.dens.size());
}

void BM_EnemyFiguresAnimatingUpdate(benchmark::State& state) { Run(state, eng::Backend::Headless); }
BENCHMARK(BM_EnemyFiguresAnimatingUpdate)->Unit(benchmark::kMicrosecond);

void BM_EnemyFiguresAnimatingFrame(benchmark::State& state) { Run(state, eng::Backend::Software); }
BENCHMARK(BM_EnemyFiguresAnimatingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
