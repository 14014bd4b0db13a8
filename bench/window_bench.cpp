// The real game in a window, with the desktop loop's own pacing: the share of a core the map takes
// over 30 s while the player does nothing (with no Vorlin selected and with one), and the peak
// memory of the process at the main menu and after ended turns. Skipped without a display (run
// under a desktop session or xvfb-run); run each on its own (--benchmark_filter), since the peak
// memory is the whole process's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/GameApp.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/pictures.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "frame/base/GameStates.h"
#include "frame/flow/GameManager.h"
#include "frame/flow/TurnHandOff.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"
#include "units/TrollsManager.h"

namespace {

double PeakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct WindowGame {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vorlins-window-bench-" + std::to_string(::getpid()));
    std::unique_ptr<eng::Engine> engine;

    WindowGame(int width, int height) {
        eng::Log::SetPrintLevel(eng::LogLevel::Error);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        eng::EngineOptions o;
        o.backend = eng::Backend::Desktop;
        o.width = width;
        o.height = height;
        o.seed = 7;
        o.platform.dataDir = data.string();
        o.platform.deviceId = "0f3c2a9b-7d41-4e8a-b6c5-19e2d7a4f0b3";
        o.platform.language = "en";
        engine = std::make_unique<eng::Engine>(o);
        vorlins::BuildGame(*engine);
        // A few turns of the loop, so that the window shows the first screen as a player sees it.
        RunReal(0.5);
    }
    ~WindowGame() {
        engine.reset();
        std::filesystem::remove_all(data);
    }
    bool Open(const char* path) {
        eng::GameObject* o = engine->scene().Find(path);
        return o && o->activeInHierarchy();
    }
    void Click(const char* path) {
        if (eng::GameObject* o = engine->scene().Find(path))
            if (auto* b = o->GetComponent<eng::Button>()) b->Click();
    }
    // The desktop loop for `seconds` of real time.
    void RunReal(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) engine->DesktopTurn();
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine->DesktopTurn();
        }
        return true;
    }
    bool ToMenu() {
        Click("PreLoad/ButtonHigh");
        return Until([&] { return Open("Canvas/MainMenu"); }, 60);
    }
    void FinishDialogs() {
        for (int i = 0; i < 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++i) {
            Click("Canvas/Interface/SceneDialogPlace/SceneDialog/Tap");
            engine->Step();
        }
        engine->RunFor(1.5);
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    }
    void ToMap() {
        Click("Canvas/MainMenu/Buttons1/ButtonNewGame");
        Click("Canvas/Interface/DifSettingsPlace/DifficultyLevelDialog/Panel/ButtonConfirm");
        engine->RunFor(1.5);
        FinishDialogs();
        auto* sm = ScreenManager::Instance;
        sm->OpenScreen(sm->mapScreen);
        engine->RunFor(3);
    }
    // Ends `turns` turns as the player does, reading any scene dialog and closing any window first.
    // Turns run on the engine's fixed step, each frame still drawn into the window.
    void EndTurns(int turns) {
        for (int i = 0; i < turns; ++i) {
            FinishDialogs();
            TurnHandOff::EndPlayerTurn();
            engine->RunUntil([] { return GameManager::Instance->gameState != GameStates::EnemyTurn; }, 60);
            engine->RunFor(1);
        }
    }
};

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display: run under a desktop session or xvfb-run");
    return false;
}

// Arguments: width, height, whether a Vorlin is selected.
void BM_WindowMapIdleThirtySeconds(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    std::unique_ptr<WindowGame> game;
    try {
        game = std::make_unique<WindowGame>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    } catch (const eng::StartupError& e) {
        return state.SkipWithError(e.what());
    }
    if (!game->ToMenu()) return state.SkipWithError("no main menu");
    game->ToMap();
    MapScreen& screen = *ScreenManager::Instance->mapScreen;
    screen.CloseActions();
    if (state.range(2)) screen.SelectTroll(*TrollsManager::Instance->GetTroll(TrollTypes::SCOUT));
    game->RunReal(2);
    for (auto _ : state) {
        const uint64_t frames = game->engine->frameCount();
        std::clock_t start = std::clock();
        game->RunReal(30);
        double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.counters["core_share_pct"] = cpu / 30.0 * 100.0;
        state.counters["frames"] = static_cast<double>(game->engine->frameCount() - frames);
    }
}
BENCHMARK(BM_WindowMapIdleThirtySeconds)
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Arguments: width, height, turns ended on the map.
void BM_WindowPeakMemory(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    for (auto _ : state) {
        std::unique_ptr<WindowGame> game;
        try {
            game = std::make_unique<WindowGame>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        } catch (const eng::StartupError& e) {
            return state.SkipWithError(e.what());
        }
        if (!game->ToMenu()) return state.SkipWithError("no main menu");
        game->RunReal(1);
        state.counters["menu_peak_rss_mb"] = PeakRssMb();
        game->ToMap();
        game->EndTurns(static_cast<int>(state.range(2)));
        game->RunReal(1);
        state.counters["peak_rss_mb"] = PeakRssMb();
        // What the texture caches hold at the end, in megabytes of RGBA.
        eng::Graphics& g = game->engine->graphics();
        state.counters["pictures_mb"] = static_cast<double>(g.pictures().cachedPixels()) * 4 / (1 << 20);
        state.counters["texts_mb"] = static_cast<double>(g.text().cachedPixels()) * 4 / (1 << 20);
        state.counters["turns"] = static_cast<double>(state.range(2));
    }
}
BENCHMARK(BM_WindowPeakMemory)
    ->Args({1920, 1080, 20})
    ->Args({1920, 1080, 60})
    ->Args({1280, 720, 20})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
