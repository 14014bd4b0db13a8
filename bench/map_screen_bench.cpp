// The map screen of a real game at 1280x720: a frame of the whole map (127 sectors, fog,
// overlays, 4 Vorlins, 40 enemies, 20 dens, the HUD's labels) on the software renderer and in a
// window on the accelerated one (skipped without a display), and ten seconds of the open screen
// with nothing to do, with no Vorlin selected and with one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "DrawCounter.h"
#include "MapGame.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace {

using bench::DrawCounter;
using bench::MapGame;

void FullMapFrames(benchmark::State& state, MapGame& game) {
    eng::Camera& cam = *ScreenManager::Instance->mapScreen->camera;
    cam.size = 11;  // the whole map on screen
    game.engine.Step();
    for (auto _ : state) {
        // The whole screen, as after the camera moved: a still map would draw nothing again.
        game.engine.graphics().InvalidateFrame();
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

// Ten simulated seconds of the open map where the player does nothing: the share of one core they
// cost at the real frame rate is the CPU time divided by ten seconds.
void IdleTenSeconds(benchmark::State& state, bool selected) {
    MapGame game(false);
    MapScreen& screen = *ScreenManager::Instance->mapScreen;
    screen.CloseActions();
    // A selected Vorlin's marks turn slowly for as long as it stays selected.
    if (selected) screen.SelectTroll(*TrollsManager::Instance->GetTroll(TrollTypes::SCOUT));
    game.engine.RunFor(2);
    auto* counter = game.engine.scene().CreateObject("DrawCounter")->AddComponent<DrawCounter>();
    const eng::Vec2 size = game.engine.graphics().PixelSize();
    for (auto _ : state) {
        counter->drawn = 0;
        const uint64_t pixels = game.engine.graphics().drawStats().pixels;
        std::clock_t start = std::clock();
        game.engine.RunFor(10);
        double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.counters["core_share_pct"] = cpu / 10.0 * 100.0;
        state.counters["frames_drawn"] = counter->drawn;
        // How much of the screen those frames drew again, in whole screens.
        state.counters["screens_drawn"] =
            static_cast<double>(game.engine.graphics().drawStats().pixels - pixels) / (size.x * size.y);
    }
}

void BM_MapScreenIdleTenSeconds(benchmark::State& state) { IdleTenSeconds(state, false); }
BENCHMARK(BM_MapScreenIdleTenSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MapScreenSelectedIdleTenSeconds(benchmark::State& state) { IdleTenSeconds(state, true); }
BENCHMARK(BM_MapScreenSelectedIdleTenSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
