// Frame costs as scenes grow: a frame where nothing changed, sprites that are all off screen,
// many interface labels, and a pointer hit test over many interface elements.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/pictures.h"
#include "engine/graphics.h"
#include "engine/raycast.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace {

eng::EngineOptions Software() {
    eng::EngineOptions o;
    o.backend = eng::Backend::Software;
    return o;
}

// `count` sprites in rows under a few parents, placed at `offset` from the camera's view.
void AddSprites(eng::Scene& scene, int count, eng::Vec3 offset) {
    eng::GameObject* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 0) {
            group = scene.CreateObject("Group" + std::to_string(i / 100));
            group->SetLocalPosition(offset);
        }
        auto* o = scene.CreateObject("Sprite" + std::to_string(i), group);
        o->SetLocalPosition({0.05f * static_cast<float>(i % 100), 0.05f * static_cast<float>(i / 100), 0});
        o->AddComponent<eng::SpriteRenderer>("", eng::Vec2{0.04f, 0.04f});
    }
}

// Nothing moves: the frame only looks for work.
void BM_IdleFrame(benchmark::State& state) {
    eng::Log::SetPrintLevel(eng::LogLevel::Warning);
    eng::Engine engine(Software());
    engine.scene().CreateObject("Camera")->AddComponent<eng::Camera>();
    AddSprites(engine.scene(), static_cast<int>(state.range(0)), {0, 0, 0});
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_IdleFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every sprite lies outside the screen, yet the frame is drawn.
void BM_CulledSprites(benchmark::State& state) {
    eng::Log::SetPrintLevel(eng::LogLevel::Warning);
    eng::Engine engine(Software());
    engine.scene().CreateObject("Camera")->AddComponent<eng::Camera>();
    AddSprites(engine.scene(), static_cast<int>(state.range(0)), {100, 100, 0});
    engine.Step();
    for (auto _ : state) {
        engine.scene().MarkDirty();
        engine.Step();
    }
}
BENCHMARK(BM_CulledSprites)->Arg(10000)->Unit(benchmark::kMillisecond);

// `count` interface elements in panels of `perPanel` under one canvas; `place` sets each one up.
template <class Place>
void AddElements(eng::Scene& scene, int count, int perPanel, Place place) {
    auto* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* panel = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % perPanel == 0) {
            panel = scene.CreateObject("Panel" + std::to_string(i / perPanel), canvas);
            panel->AddComponent<eng::RectTransform>(eng::Vec2{1200, 600});
        }
        place(*scene.CreateObject("Element" + std::to_string(i), panel), i);
    }
}

// Interface labels in panels of a hundred, the first `left` pixels from the middle; the frame is
// drawn from the text cache.
void LabelFrames(benchmark::State& state, float left) {
    eng::Log::SetPrintLevel(eng::LogLevel::Warning);
    eng::Engine engine(Software());
    AddElements(engine.scene(), static_cast<int>(state.range(0)), 100, [left](eng::GameObject& o, int i) {
        o.SetLocalPosition({left + 110.0f * static_cast<float>(i % 10), -250.0f + 50.0f * static_cast<float>(i % 100 / 10), 0});
        o.AddComponent<eng::RectTransform>(eng::Vec2{100, 30});
        o.AddComponent<eng::Label>(std::to_string(i % 100), 14);
    });
    engine.Step();
    for (auto _ : state) {
        engine.scene().MarkDirty();
        engine.Step();
    }
}

void BM_UiLabels(benchmark::State& state) { LabelFrames(state, -550); }
BENCHMARK(BM_UiLabels)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same labels off the screen: what the interface pass costs when it draws nothing.
void BM_UiLabelsOffScreen(benchmark::State& state) { LabelFrames(state, 5000); }
BENCHMARK(BM_UiLabelsOffScreen)->Arg(10000)->Unit(benchmark::kMillisecond);

// What a press lands on among many buttons, as the input does for every press and release.
void BM_PointerOverUi(benchmark::State& state) {
    eng::Log::SetPrintLevel(eng::LogLevel::Warning);
    eng::Engine engine(Software());
    AddElements(engine.scene(), static_cast<int>(state.range(0)), 50, [](eng::GameObject& o, int i) {
        o.SetLocalPosition({-600.0f + 24.0f * static_cast<float>(i % 50), -300.0f + 12.0f * static_cast<float>(i / 50), 0});
        o.AddComponent<eng::RectTransform>(eng::Vec2{20, 10});
        o.AddComponent<eng::Image>();
        o.AddComponent<eng::Button>();
    });
    engine.Step();
    float x = 0;
    for (auto _ : state) {
        x = x > 1200 ? 0 : x + 7;
        benchmark::DoNotOptimize(eng::PointerTargetAt(engine.scene(), {x, 500}));  // across a row of buttons
    }
}
BENCHMARK(BM_PointerOverUi)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A point into the space of an object ten levels down, as a drag does every frame.
void BM_InverseTransformPoint(benchmark::State& state) {
    eng::Log::SetPrintLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    eng::GameObject* o = nullptr;
    for (int i = 0; i < 10; ++i) {
        o = engine.scene().CreateObject("Level" + std::to_string(i), o);
        o->SetLocalPosition({1, 2, 0});
        o->SetLocalEulerAngles({0, 0, 10});
        o->SetLocalScale({1.1f, 0.9f, 1});
    }
    eng::Vec3 p{3, 4, 0};
    for (auto _ : state) {
        p.x += 0.001f;
        benchmark::DoNotOptimize(o->InverseTransformPoint(p));
    }
}
BENCHMARK(BM_InverseTransformPoint);

}  // namespace

namespace {

// The menu's background is the largest picture: learning its size from its root element against
// rasterising it whole to measure it.
const std::string kBackground = "UI/Menu/Background";

void BM_PictureSizeFromAttributes(benchmark::State& state) {
    eng::Log::SetPrintLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    for (auto _ : state) {
        eng::Pictures pictures(nullptr, engine.graphics().text(), false);
        benchmark::DoNotOptimize(pictures.NaturalSize(kBackground));
    }
}
BENCHMARK(BM_PictureSizeFromAttributes)->Unit(benchmark::kMicrosecond);

void BM_PictureSizeByRasterising(benchmark::State& state) {
    std::ifstream in(eng::Pictures::DefaultRoot() / (kBackground + ".svg"), std::ios::binary);
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* s = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}
BENCHMARK(BM_PictureSizeByRasterising)->Unit(benchmark::kMillisecond);

}  // namespace
