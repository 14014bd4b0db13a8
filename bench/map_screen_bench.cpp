// The map screen of a real game at 1280x720: a frame of the whole map (127 sectors, fog,
// overlays, 4 Vorlins, 40 enemies, 20 dens, the HUD's labels) on the software renderer and in a
// window on the accelerated one (skipped without a display), and ten seconds of the open screen
// with nothing to do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/GameApp.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/MapScreen.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace {

// Runs last in the frame's animation pass (its object is the scene's last) and counts the frames
// that will be drawn: those in which something changed.
class DrawCounter : public eng::Component {
public:
    int drawn = 0;
    void Animate(float) override { drawn += scene().dirty(); }
};

struct MapGame {
    eng::Engine engine;

    static eng::EngineOptions Options(eng::Backend backend) {
        eng::EngineOptions o;
        o.backend = backend;
        o.seed = 7;
        o.platform.dataDir = "/tmp/vorlins-bench-map";
        o.platform.deviceId = "0f3c2a9b-7d41-4e8a-b6c5-19e2d7a4f0b3";
        o.platform.language = "en";
        return o;
    }
    void Click(const char* path) {
        if (auto* o = engine.scene().Find(path))
            if (auto* b = o->GetComponent<eng::Button>()) b->Click();
    }
    explicit MapGame(bool overlays, eng::Backend backend = eng::Backend::Software) : engine(Options(backend)) {
        eng::Log::SetPrintLevel(eng::LogLevel::Error);
        vorlins::BuildGame(engine);
        Click("PreLoad/ButtonHigh");
        engine.RunUntil([&] { return engine.scene().Find("Canvas/MainMenu") && engine.scene().Find("Canvas/MainMenu")->activeInHierarchy(); }, 60);
        Click("Canvas/MainMenu/Buttons1/ButtonNewGame");
        Click("Canvas/Interface/DifSettingsPlace/DifficultyLevelDialog/Panel/ButtonConfirm");
        engine.RunFor(1.5);
        // Level 1's scene dialog, line by line, and its task.
        for (int i = 0; i < 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++i) {
            Click("Canvas/Interface/SceneDialogPlace/SceneDialog/Tap");
            engine.Step();
        }
        engine.RunFor(1.5);
        auto* sm = ScreenManager::Instance;
        sm->interfaceBlock->CloseAllModalDialogs();
        sm->OpenScreen(sm->mapScreen);
        if (overlays) Stage();
        engine.RunFor(3);
    }
    void Stage() {
        SectorsStructure& map = *MapManager::Instance->sectorsStructure;
        auto& walkers = *MapManager::Instance->walkersManager;
        int i = 0, enemies = 0, dens = 0;
        for (Sector* s : map.GetAllSectors()) {
            ++i;
            if (s->surface.surfaceType == SurfaceTypes::Village) continue;
            if (i % 2) s->walkPlace->ClearFog();
            if (i % 11 == 0) s->walkPlace->Web();
            if (i % 13 == 0) s->walkPlace->Poison();
            if (i % 17 == 0) s->walkPlace->Torch();
            if (i % 29 == 0) s->storm.CreateStorm();
            if (i % 3 == 0 && enemies < 40 && !s->walkPlace->walker) {
                walkers.CreateEnemy(s, EnemyKinds::Ant);
                ++enemies;
            } else if (i % 5 == 1 && dens < 20 && !s->walkPlace->walker) {
                walkers.CreateDen(s, EnemyKinds::Spider);
                ++dens;
            }
            s->UpdateView();
        }
        ITroll* scout = TrollsManager::Instance->GetTroll(TrollTypes::SCOUT);
        ScreenManager::Instance->mapScreen->SelectTroll(*scout);
        ScreenManager::Instance->mapScreen->ShowActionsForCurrentTroll();
    }
};

void FullMapFrames(benchmark::State& state, MapGame& game) {
    eng::Camera& cam = *ScreenManager::Instance->mapScreen->camera;
    cam.size = 11;  // the whole map on screen
    game.engine.Step();
    for (auto _ : state) {
        game.engine.scene().MarkDirty();
        game.engine.Step();
    }
}

void BM_MapScreenFullMapFrame(benchmark::State& state) {
    MapGame game(true);
    FullMapFrames(state, game);
}
BENCHMARK(BM_MapScreenFullMapFrame)->Unit(benchmark::kMillisecond);

void BM_MapScreenFullMapFrameWindow(benchmark::State& state) {
    // A window that cannot open leaves the engine unusable for the benchmarks after it.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under a desktop session or xvfb-run");
        return;
    }
    std::unique_ptr<MapGame> game;
    try {
        game = std::make_unique<MapGame>(true, eng::Backend::Desktop);
    } catch (const eng::StartupError& e) {
        state.SkipWithError(e.what());
        return;
    }
    FullMapFrames(state, *game);
}
BENCHMARK(BM_MapScreenFullMapFrameWindow)->Unit(benchmark::kMillisecond);

// Ten simulated seconds of the open map with no Vorlin selected: the share of one core they
// cost at the real frame rate is the CPU time divided by ten seconds.
void BM_MapScreenIdleTenSeconds(benchmark::State& state) {
    MapGame game(false);
    ScreenManager::Instance->mapScreen->CloseActions();
    game.engine.RunFor(2);
    auto* counter = game.engine.scene().CreateObject("DrawCounter")->AddComponent<DrawCounter>();
    for (auto _ : state) {
        counter->drawn = 0;
        std::clock_t start = std::clock();
        game.engine.RunFor(10);
        double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.counters["core_share_pct"] = cpu / 10.0 * 100.0;
        state.counters["frames_drawn"] = counter->drawn;
    }
}
BENCHMARK(BM_MapScreenIdleTenSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
