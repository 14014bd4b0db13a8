// Synthesis cost: what a desktop start renders before the first theme is heard (every effect and
// the first theme), against the synthesiser as first written (a sin, cos and exp2 a sample) in the
// same run, and one theme alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/synth.h"
#include "frame/services/MusicThemes.h"
#include "frame/services/SoundEffects.h"

namespace {

using namespace eng::synth;

namespace first {

constexpr int kRate = eng::PcmClip::kRate;
constexpr double kTwoPi = 6.283185307179586;

long ToSamples(double seconds) { return seconds > 0 ? std::lround(seconds * kRate) : 0; }

// Envelope level at sample `i` of `n`, worked in samples so the first and last are exactly zero.
class EnvelopeShape {
public:
    // The caller must pass n of at least 1. Sustain is held to 0..1, and negative stage times
    // count as zero.
    EnvelopeShape(const Envelope& e, long n) : n_(n), sustain_(std::clamp(e.sustain, 0.0, 1.0)) {
        a_ = std::max(0.0, e.attack) * kRate;
        d_ = std::max(0.0, e.decay) * kRate;
        r_ = std::max(0.0, e.release) * kRate;
        double total = a_ + d_ + r_;
        // Stages longer than the note are shrunk by one common factor, which keeps their
        // proportions. Attack 300, decay 100 and release 200 samples in a note of 300 become 150,
        // 50 and 100.
        if (total > static_cast<double>(n_) && total > 0) {
            double k = static_cast<double>(n_) / total;
            a_ *= k;
            d_ *= k;
            r_ *= k;
        }
    }
    // A stage of zero length fails its comparison and so is never divided by. Without an attack
    // the note starts at full level, or at sustain if there is no decay either.
    double At(long i) const {
        double x = static_cast<double>(i);
        double toEnd = static_cast<double>(n_ - 1 - i);
        double level;
        if (x < a_) level = x / a_;
        else if (x < a_ + d_) level = 1.0 - (1.0 - sustain_) * (x - a_) / d_;
        else level = sustain_;
        // The release is a ceiling falling from sustain to zero, not a stage of its own: where it
        // overlaps attack or decay, the lower value wins. With sustain at 0 the whole release span
        // is silent.
        if (toEnd < r_) level = std::min(level, sustain_ * toEnd / r_);
        return level;
    }

private:
    long n_;
    double sustain_;
    double a_ = 0, d_ = 0, r_ = 0;
};

// xorshift32: the same seed always gives the same noise.
class Noise {
public:
    // Zero is replaced because shifts and xors of zero stay zero for good.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, which this maps to just above -1 up to 1.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state_;
};

double WaveAt(Wave wave, double phase, double duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < duty ? 1.0 : -1.0;
        // Shifted so both start at zero and rise, like the sine.
        case Wave::Saw: {
            // Phase 0 gives 0 and phase 0.25 gives 0.5; at phase 0.5 the value drops to -1 and
            // climbs again.
            double p = phase + 0.5;
            return 2.0 * (p - std::floor(p)) - 1.0;
        }
        case Wave::Triangle: {
            // Phase 0 gives 0, 0.25 gives the peak of 1 and 0.75 the trough of -1.
            double p = phase + 0.25;
            return 1.0 - 4.0 * std::fabs(p - std::floor(p) - 0.5);
        }
        case Wave::Noise: return 0;  // drawn by the caller
    }
    return 0;
}

// Adds the part to what is already in the mix, which must reach at least to start + n; Render
// sizes it so.
void FirstRenderPart(const Part& part, std::vector<double>& mix) {
    const long n = ToSamples(part.length);
    const long start = ToSamples(part.at);
    if (n <= 0 || part.volume == 0) return;
    const EnvelopeShape envelope(part.envelope, n);
    // A ratio of pitches needs both ends above zero; otherwise the part stays at startHz. A sweep
    // from 220 to 880 passes 440 halfway.
    const bool sweeps = part.endHz > 0 && part.startHz > 0 && part.endHz != part.startHz;
    // Even musical steps: the pitch is multiplied by the same ratio every sample.
    const double ratio = sweeps ? std::pow(part.endHz / part.startHz, 1.0 / static_cast<double>(n)) : 1.0;
    double hz = part.startHz;
    double phase = 0;
    Noise noise(part.seed);
    double held = noise.Next();
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = hz;
        // Depth is in semitones, so 12 swings an octave either way. The result goes into f alone,
        // leaving the sweep in hz undisturbed.
        if (part.vibratoDepth != 0 && part.vibratoHz > 0)
            f *= std::exp2(part.vibratoDepth * std::sin(kTwoPi * part.vibratoHz * t) / 12.0);
        double value;
        if (part.wave == Wave::Noise) {
            value = held;
            phase += f / kRate;
            // Noise holds one value for a whole period and draws the next as the phase passes 1,
            // so the pitch sets how coarse it sounds. This must be tested before the phase is
            // wrapped below. Without a positive pitch every sample is a new draw.
            if (f <= 0 || phase >= 1.0) held = noise.Next();
        } else {
            value = WaveAt(part.wave, phase, part.duty);
            phase += f / kRate;
        }
        phase -= std::floor(phase);
        double amp = part.volume * envelope.At(i);
        // The gain starts at 1 and dips to 1 - depth half a tremolo period later: depth 0.4 swings
        // between 1 and 0.6.
        if (part.tremoloDepth != 0 && part.tremoloHz > 0)
            amp *= 1.0 - part.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * part.tremoloHz * t));
        mix[static_cast<size_t>(start + i)] += value * amp;
        hz *= ratio;
    }
}


eng::PcmClip Render(const Recipe& recipe) {
    long total = ToSamples(recipe.length);
    // Start and length are rounded separately, just as FirstRenderPart does. Rounding their sum
    // could leave the mix too short: 1.5 and 1.5 samples take 2 + 2 = 4 places, not 3.
    for (const auto& part : recipe.parts)
        if (part.length > 0) total = std::max(total, ToSamples(part.at) + ToSamples(part.length));
    std::vector<double> mix(static_cast<size_t>(total), 0.0);
    for (const auto& part : recipe.parts) FirstRenderPart(part, mix);
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::fabs(v));
    double scale = 1.0;
    // A positive normalize moves the peak to that level, up or down: 0.8 with a peak of 2 scales
    // by 0.4. Without it only a mix above 1 is scaled, and a silent one is left as it is.
    if (recipe.normalize > 0 && peak > 0) scale = std::min(recipe.normalize, 1.0) / peak;
    else if (peak > 1.0) scale = 1.0 / peak;
    eng::PcmClip clip;
    clip.name = recipe.name;
    clip.samples.reserve(mix.size());
    for (double v : mix) {
        long s = std::lround(v * scale * 32767.0);
        clip.samples.push_back(static_cast<int16_t>(std::clamp(s, -32767L, 32767L)));
    }
    return clip;
}

}  // namespace first

// The renderer is a template argument, so both versions run the same loop over the same recipes,
// which are built before timing starts.
template <eng::PcmClip (*kRender)(const Recipe&)>
void EveryEffectAndFirstTheme(benchmark::State& state) {
    const std::vector<Recipe> effects = SoundEffectRecipes();
    const Recipe theme = MusicThemeRecipes().front();
    double seconds = 0;
    for (auto _ : state) {
        // Reset on every pass, so the counter reports the audio length of one pass, however many
        // are run.
        seconds = 0;
        for (const auto& r : effects) seconds += kRender(r).Duration();
        seconds += kRender(theme).Duration();
    }
    state.counters["audio_seconds"] = seconds;
}

void BM_SynthEveryEffectAndFirstTheme(benchmark::State& state) { EveryEffectAndFirstTheme<&eng::synth::Render>(state); }
BENCHMARK(BM_SynthEveryEffectAndFirstTheme)->Unit(benchmark::kMillisecond);

void BM_SynthEveryEffectAndFirstThemeAsFirstWritten(benchmark::State& state) {
    EveryEffectAndFirstTheme<&first::Render>(state);
}
BENCHMARK(BM_SynthEveryEffectAndFirstThemeAsFirstWritten)->Unit(benchmark::kMillisecond);

void BM_SynthOneTheme(benchmark::State& state) {
    // The argument is used as an unchecked index, so the range registered below must stay within
    // the number of themes.
    const Recipe theme = MusicThemeRecipes()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(eng::synth::Render(theme).samples.data());
}
BENCHMARK(BM_SynthOneTheme)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
