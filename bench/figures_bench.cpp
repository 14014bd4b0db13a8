// The Vorlins' figures at work on the open map of a real game (40 enemies and 20 dens standing
// there too): a frame's update with all four walking and rocking, without drawing; and the same
// frame drawn on the software renderer at 1280x720 with the whole map in sight.
#include <benchmark/benchmark.h>

#include "MapGame.h"
#include "engine/camera.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimations.h"
#include "village/Building.h"

namespace {

using bench::MapGame;

struct Walking {
    std::vector<TrollWalkerView*> figures;
    explicit Walking(MapGame&) {
        int i = 0;
        for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS}) {
            ITroll* t = TrollsManager::Instance->GetTroll(k);
            if (Building* house = t->GetBuilding()) house->isOn = true;
            t->walker->isShown = true;
            // Each on a sector of its own, off the village.
            for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
                if (s->surface.surfaceType != SurfaceTypes::Village && !s->walkPlace->walker && ++i % 7 == 0) {
                    t->walker->SetSector(s);
                    break;
                }
            t->UpdateView();
            figures.push_back(TrollWalkerView::Of(*t));
        }
    }
    // A figure that has arrived sets off again from a neighbour's distance.
    void KeepWalking() {
        for (TrollWalkerView* f : figures)
            if (!f->animations->IsMoving()) {
                f->gameObject()->SetLocalPosition({1.5f, 0.8f, 0});
                f->MoveToStartPosition();
            }
    }
    int Playing() const {
        int n = 0;
        for (TrollWalkerView* f : figures) n += f->animations->IsMoving();
        return n;
    }
};

void BM_FiguresWalkingUpdate(benchmark::State& state) {
    MapGame game(true, eng::Backend::Headless);
    ScreenManager::Instance->mapScreen->CloseActions();
    Walking walking(game);
    for (auto _ : state) {
        walking.KeepWalking();
        game.engine.Step();
    }
    state.counters["walking"] = walking.Playing();
    if (walking.Playing() != 4) state.SkipWithError("not every figure walks");
}
BENCHMARK(BM_FiguresWalkingUpdate)->Unit(benchmark::kMicrosecond);

void BM_FiguresWalkingFullMapFrame(benchmark::State& state) {
    MapGame game(true);
    ScreenManager::Instance->mapScreen->CloseActions();
    Walking walking(game);
    ScreenManager::Instance->mapScreen->camera->size = 11;
    for (auto _ : state) {
        walking.KeepWalking();
        game.engine.Step();
    }
}
BENCHMARK(BM_FiguresWalkingFullMapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
