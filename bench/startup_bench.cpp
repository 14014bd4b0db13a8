// Start-up on the software renderer, from the first frame (the quality screen) through the tap on
// the quality a player takes by default, the first one, to a usable main menu: the first and the
// longest frame, the game time it took (its designed waits and the frames they end on) and the
// real time it would take in a window keeping to 60 frames a second (each frame at least a step).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/pictures.h"
#include "engine/log.h"
#include "engine/ui.h"

namespace {

void BM_StartUpToMenu(benchmark::State& state) {
    eng::Log::SetPrintLevel(eng::LogLevel::Error);
    auto dir = std::filesystem::temp_directory_path() / ("vorlins-bench-startup-" + std::to_string(::getpid()));
    double first = 0, longest = 0, longestAt = 0, longestRasters = 0, longestTexts = 0, gameSeconds = 0, paced = 0, busy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::EngineOptions o;
        o.backend = eng::Backend::Software;
        o.width = static_cast<int>(state.range(0));
        o.height = static_cast<int>(state.range(1));
        o.platform.dataDir = dir.string();
        o.platform.deviceId = "0f3c2a9b-7d41-4e8a-b6c5-19e2d7a4f0b3";
        o.platform.language = "en";
        eng::Engine engine(o);
        vorlins::BuildGame(engine);
        state.ResumeTiming();

        using clock = std::chrono::steady_clock;
        auto menu = [&] {
            eng::GameObject* m = engine.scene().Find("Canvas/MainMenu");
            return m && m->activeInHierarchy();
        };
        const double step = engine.options().fixedStep;
        const double start = engine.time();
        longest = paced = busy = 0;
        auto frame = [&] {
            auto& g = engine.graphics();
            const uint64_t rasters = g.pictures().rasterisations(), texts = g.TextCacheMisses();
            auto t0 = clock::now();
            engine.Step();
            double spent = std::chrono::duration<double>(clock::now() - t0).count();
            if (spent > longest) {
                longest = spent;
                longestAt = engine.time() - start;
                longestRasters = static_cast<double>(g.pictures().rasterisations() - rasters);
                longestTexts = static_cast<double>(g.TextCacheMisses() - texts);
            }
            busy += spent;
            paced += std::max(spent, step);
            return spent;
        };
        first = frame();
        engine.scene().Find("PreLoad/ButtonHigh")->GetComponent<eng::Button>()->Click();
        while (!menu() && engine.time() - start < 30) frame();
        gameSeconds = engine.time() - start;
    }
    std::filesystem::remove_all(dir);
    state.counters["first_frame_ms"] = first * 1000;
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["longest_at_s"] = longestAt;
    state.counters["longest_rasterised"] = longestRasters;
    state.counters["longest_texts_made"] = longestTexts;
    state.counters["game_s"] = gameSeconds;
    state.counters["paced_wall_s"] = paced;
    state.counters["over_game_ms"] = (paced - gameSeconds) * 1000;
    state.counters["busy_s"] = busy;
}
BENCHMARK(BM_StartUpToMenu)->Args({1280, 720})->Args({1920, 1080})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
