// Synthesis cost: what a desktop start renders before the first theme is heard (every effect and
// the first theme), and one theme alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/synth.h"
#include "frame/MusicThemes.h"
#include "frame/SoundEffects.h"

namespace {

void BM_SynthEveryEffectAndFirstTheme(benchmark::State& state) {
    const std::vector<eng::synth::Recipe> effects = SoundEffectRecipes();
    const eng::synth::Recipe theme = MusicThemeRecipes().front();
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const auto& r : effects) seconds += eng::synth::Render(r).Duration();
        seconds += eng::synth::Render(theme).Duration();
    }
    state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_SynthEveryEffectAndFirstTheme)->Unit(benchmark::kMillisecond);

void BM_SynthOneTheme(benchmark::State& state) {
    const eng::synth::Recipe theme = MusicThemeRecipes()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(eng::synth::Render(theme).samples.data());
}
BENCHMARK(BM_SynthOneTheme)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
