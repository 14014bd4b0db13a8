// Drawing costs on the software renderer: a busy map frame, and a label drawn from the text cache
// against one rendered anew.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace {

eng::EngineOptions Software(int w, int h) {
    eng::EngineOptions o;
    o.backend = eng::Backend::Software;
    o.width = w;
    o.height = h;
    return o;
}

// 127 hexagons (a hex map of radius 6), a label on each, and 40 sprites moving over them.
void BM_SoftwareFrameHexMap(benchmark::State& state) {
    eng::Engine engine(Software(1280, 720));
    eng::Scene& scene = engine.scene();
    scene.CreateObject("Camera")->AddComponent<eng::Camera>();  // size 3.63: 99 px per unit
    auto* map = scene.CreateObject("Map");
    auto* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    const float step = 0.5f;
    int n = 0;
    // A square of q and r from -6 to 6 gives 13 x 13 = 169 pairs. The test on q + r cuts off two
    // corners of 21 each and leaves the 127 of the hexagon.
    for (int q = -6; q <= 6; ++q)
        for (int r = -6; r <= 6; ++r) {
            if (std::abs(q + r) > 6) continue;
            // Columns stand 0.435 apart, three quarters of the 0.58 width, and each one is shifted
            // by half a step against the last so that the edges interlock. For q = 2, r = -1 this
            // gives x = 0.87, y = 0.
            float x = 0.435f * q, y = step * (r + q * 0.5f);  // flat-topped hexagons side by side
            auto* hex = scene.CreateObject("Hex" + std::to_string(n), map);
            hex->SetLocalPosition({x, y, 0});
            hex->AddComponent<eng::SpriteRenderer>("Bench/Hex", eng::Vec2{0.58f, 0.5f});
            auto* label = scene.CreateObject("Label" + std::to_string(n), canvas);
            // The labels hang under the canvas, not under their hexagons, so the world position is
            // converted at 99 pixels per unit to put each text on its own hexagon.
            label->SetLocalPosition({x * 99, y * 99 - 12, 0});
            label->AddComponent<eng::RectTransform>(eng::Vec2{60, 20});
            label->AddComponent<eng::Label>(std::to_string(q) + "," + std::to_string(r), 14);
            ++n;
        }
    std::vector<eng::GameObject*> movers;
    for (int i = 0; i < 40; ++i) {
        auto* o = scene.CreateObject("Mover" + std::to_string(i));
        auto* s = o->AddComponent<eng::SpriteRenderer>("Bench/Hex", eng::Vec2{0.3f, 0.26f});
        s->SetColor(eng::Color(1, 0.8f, 0.4f, 0.8f));
        o->SetLocalPosition({0, 0, -1});
        movers.push_back(o);
    }
    // Both counters are read after this step, so what the first frame rasterises stays out of the
    // reported differences.
    engine.Step();  // warm the caches
    uint64_t rasterised = engine.graphics().pictures().rasterisations();
    uint64_t misses = engine.graphics().TextCacheMisses();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < movers.size(); ++i) {
            // The factor 0.157 spreads the 40 sprites over one full turn (40 x 0.157 = 6.28), and
            // 0.05 a frame takes each round in about 126 frames. The factor 1.3 in the sine makes
            // the height run out of step with x, so the paths cross the map instead of repeating
            // one ellipse.
            float a = 0.05f * frame + 0.157f * i;
            movers[i]->SetLocalPosition({3.5f * std::cos(a), 2.5f * std::sin(1.3f * a), -1});
        }
        engine.Step();
    }
    state.counters["hexes"] = n;
    // These are totals over all timed frames, not per frame. A value that grows with the iteration
    // count means that pictures or texts are being made anew while the sprites move.
    state.counters["rasterised"] = static_cast<double>(engine.graphics().pictures().rasterisations() - rasterised);
    state.counters["text_misses"] = static_cast<double>(engine.graphics().TextCacheMisses() - misses);
}
BENCHMARK(BM_SoftwareFrameHexMap)->Unit(benchmark::kMillisecond);

// One label on a small screen, its colour changing every frame so each frame redraws it.
void LabelFrames(benchmark::State& state, bool cached) {
    eng::Engine engine(Software(320, 180));
    eng::Scene& scene = engine.scene();
    auto* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>()->referenceResolution = {320, 180};
    auto* o = scene.CreateObject("Label", canvas);
    o->AddComponent<eng::RectTransform>(eng::Vec2{300, 80});
    auto* label = o->AddComponent<eng::Label>("Ворлины: the quick brown fox jumps over the lazy dog", 20);
    engine.Step();
    int i = 0;
    for (auto _ : state) {
        // The clearing happens inside the timed loop, so its own cost is part of the uncached
        // figure.
        if (!cached) engine.graphics().ClearTextCache();
        // Alpha alternates between 0.5 on odd frames and 1.0 on even ones, so no two frames in a
        // row are alike.
        label->SetAlpha((++i % 2) ? 0.5f : 1.0f);
        engine.Step();
    }
    state.counters["hits"] = static_cast<double>(engine.graphics().TextCacheHits());
    state.counters["misses"] = static_cast<double>(engine.graphics().TextCacheMisses());
}
void BM_LabelCached(benchmark::State& state) { LabelFrames(state, true); }
void BM_LabelUncached(benchmark::State& state) { LabelFrames(state, false); }
BENCHMARK(BM_LabelCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelUncached)->Unit(benchmark::kMicrosecond);

}  // namespace
