// The HUD over the map on the software renderer: an idle HUD draws no frames, and a frame with
// 30 value pop-ups rising over the map.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "DrawCounter.h"
#include "app/GameApp.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "frame/ui/PopUpMessagesManager.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"

namespace {

// The real game at 1280x720 on a fresh data folder, run to a new game on the map.
struct GameOnMap {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("vorlins-hud-bench-" + std::to_string(::getpid()));
    std::unique_ptr<eng::Engine> engine;

    GameOnMap() {
        eng::Log::SetPrintLevel(eng::LogLevel::Error);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        eng::EngineOptions o;
        o.backend = eng::Backend::Software;
        o.width = 1280;
        o.height = 720;
        o.seed = 7;
        o.platform.dataDir = data.string();
        o.platform.deviceId = "0f3c2a9b-7d41-4e8a-b6c5-19e2d7a4f0b3";
        o.platform.language = "en";
        engine = std::make_unique<eng::Engine>(o);
        vorlins::BuildGame(*engine);
        Click("PreLoad/ButtonLow");
        engine->RunUntil([&] { return Open("Canvas/MainMenu"); }, 60);
        Click("Canvas/MainMenu/Buttons1/ButtonNewGame");
        Click("Canvas/Interface/DifSettingsPlace/DifficultyLevelDialog/Panel/ButtonConfirm");
        engine->RunFor(1);
        auto* sm = ScreenManager::Instance;
        sm->OpenScreen(sm->mapScreen);
        // Long enough for every fade and the dust of the screen change to settle.
        engine->RunFor(3);
    }
    ~GameOnMap() {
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
};

// Frames the idle map with its HUD asks to draw: the scene stays clean while nothing moves.
void BM_HudIdleFrame(benchmark::State& state) {
    GameOnMap game;
    auto* counter = game.engine->scene().CreateObject("DrawCounter")->AddComponent<bench::DrawCounter>();
    int64_t steps = 0;
    for (auto _ : state) {
        game.engine->Step();
        ++steps;
    }
    state.counters["drawn_share"] = steps ? static_cast<double>(counter->drawn) / static_cast<double>(steps) : 0;
}
BENCHMARK(BM_HudIdleFrame)->Unit(benchmark::kMicrosecond);

// A frame of the map with the HUD while 30 pop-ups rise; new ones replace those that end.
void BM_HudFrameWith30PopUps(benchmark::State& state) {
    GameOnMap game;
    eng::Scene& scene = game.engine->scene();
    eng::GameObject* figures = scene.root().CreateChild("Figures");
    PopUpMessagesManager* popUps = PopUpMessagesManager::Get();
    int made = 0;
    auto top = [&] {
        for (int i = 0; i < 30; ++i) {
            eng::GameObject* f = figures->CreateChild("Figure" + std::to_string(made));
            f->SetLocalPosition({-4.5f + 0.3f * (made % 30), -1.5f + 0.1f * (made % 7), 0});
            popUps->CreatePopUpMessage(f, PopUpMessageType::Health, (made % 2 ? -1 : 1) * (made % 12), 0.05f * (i % 5));
            ++made;
        }
    };
    top();
    int frame = 0;
    for (auto _ : state) {
        // Every pop-up lives 5 s (300 frames): a fresh batch of 30 then.
        if (++frame % 300 == 0) top();
        game.engine->Step();
    }
    state.counters["popups_made"] = made;
}
BENCHMARK(BM_HudFrameWith30PopUps)->Unit(benchmark::kMillisecond);

}  // namespace
