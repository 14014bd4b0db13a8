#include "engine/synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace eng::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = PcmClip::kRate;

long ToSamples(double seconds) { return seconds > 0 ? std::lround(seconds * kRate) : 0; }

// Envelope level at sample `i` of `n`, worked in samples so the first and last are exactly zero.
class EnvelopeShape {
public:
    EnvelopeShape(const Envelope& e, long n) : n_(n), sustain_(std::clamp(e.sustain, 0.0, 1.0)) {
        a_ = std::max(0.0, e.attack) * kRate;
        d_ = std::max(0.0, e.decay) * kRate;
        r_ = std::max(0.0, e.release) * kRate;
        double total = a_ + d_ + r_;
        if (total > static_cast<double>(n_) && total > 0) {
            double k = static_cast<double>(n_) / total;
            a_ *= k;
            d_ *= k;
            r_ *= k;
        }
        invA_ = a_ > 0 ? 1.0 / a_ : 0;
        invD_ = d_ > 0 ? 1.0 / d_ : 0;
        invR_ = r_ > 0 ? 1.0 / r_ : 0;
    }
    double At(long i) const {
        double x = static_cast<double>(i);
        double toEnd = static_cast<double>(n_ - 1 - i);
        double level;
        if (x < a_) level = x * invA_;
        else if (x < a_ + d_) level = 1.0 - (1.0 - sustain_) * (x - a_) * invD_;
        else level = sustain_;
        if (toEnd < r_) level = std::min(level, sustain_ * toEnd * invR_);
        return level;
    }
    // The levels of kCount samples from `from`, times `volume`. Within a stretch that no edge of
    // the envelope crosses the level is a straight line: drawn as one, with no branch a sample,
    // so that the samples are worked out side by side. A stretch that holds an edge goes by At.
    template <long kCount>
    void Levels(long from, double volume, double* out) const {
        const long to = from + kCount - 1;
        const double x0 = static_cast<double>(from), x1 = static_cast<double>(to);
        const bool releasing = static_cast<double>(n_ - 1 - from) < r_;
        const bool straight = (x0 < a_) == (x1 < a_) && (x0 < a_ + d_) == (x1 < a_ + d_) &&
                              releasing == (static_cast<double>(n_ - 1 - to) < r_) && !(releasing && x0 < a_ + d_);
        if (!straight) {
            for (long k = 0; k < kCount; ++k) out[k] = volume * At(from + k);
            return;
        }
        const double first = volume * At(from), slope = (volume * At(to) - first) / static_cast<double>(kCount - 1);
        for (long k = 0; k < kCount; ++k) out[k] = first + slope * static_cast<double>(static_cast<int>(k));
    }
    // Samples [from, to) hold the sustain level: no rise, fall or release there.
    long HoldFrom() const { return static_cast<long>(std::ceil(a_ + d_)); }
    long HoldTo() const { return n_ - 1 - static_cast<long>(std::floor(r_)); }
    double sustain() const { return sustain_; }

private:
    long n_;
    double sustain_;
    double a_ = 0, d_ = 0, r_ = 0;
    double invA_ = 0, invD_ = 0, invR_ = 0;
};

// xorshift32: the same seed always gives the same noise.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state_;
};

// sin(2 pi phase) for a phase in [0, 1), from a short series on the quarter cycle around zero:
// within 1e-9 of std::sin, far below what 16-bit samples can hold, at a fraction of its cost.
inline double SineOfCycle(double phase) {
    double x = phase - 0.5;  // sin(2 pi phase) = -sin(2 pi x)
    x = x > 0.25 ? 0.5 - x : (x < -0.25 ? -0.5 - x : x);
    double t = kTwoPi * x, t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
    // The terms in pairs (Estrin's scheme): a shorter chain of dependent steps than Horner's.
    double low = (1 - t2 / 6) + t4 * (1.0 / 120 - t2 / 5040);
    double high = (1.0 / 362880 - t2 / 39916800) + t4 / 6227020800.0;
    return -t * (low + t8 * high);
}

// 2 to the power x: a short series where the vibrato's few hundredths of an octave keep x small.
inline double Exp2(double x) {
    if (std::fabs(x) > 0.125) return std::exp2(x);
    double y = x * 0.6931471805599453;
    return 1.0 + y * (1.0 + y * (0.5 + y * (1.0 / 6 + y * (1.0 / 24 + y * (1.0 / 120 + y * (1.0 / 720))))));
}

double WaveAt(Wave wave, double phase, double duty) {
    switch (wave) {
        case Wave::Sine: return SineOfCycle(phase);
        case Wave::Square: return phase < duty ? 1.0 : -1.0;
        // Shifted so both start at zero and rise, like the sine.
        case Wave::Saw: {
            double p = phase + 0.5;
            return 2.0 * (p < 1.0 ? p : p - 1.0) - 1.0;
        }
        case Wave::Triangle: {
            double p = phase + 0.25;
            return 1.0 - 4.0 * std::fabs((p < 1.0 ? p : p - 1.0) - 0.5);
        }
        case Wave::Noise: return 0;  // drawn by the caller
    }
    return 0;
}

// The fractional part of a phase that is never negative.
inline double Cycle(double phase) { return phase - static_cast<double>(static_cast<long long>(phase)); }

// The vibrato's pitch factor moves slowly: worked out exactly every kVibratoBlock samples and
// followed in a straight line between, far closer than an ear or a 16-bit sample can tell.
constexpr long kVibratoBlock = 32;  // a power of two
static_assert((kVibratoBlock & (kVibratoBlock - 1)) == 0);

// One part into the mix. The wave and the swings are template arguments so that each loop
// carries only what its part uses. The phase runs on unwrapped (a part lasts a few seconds, so a
// double keeps it exact to far below a sample's resolution): the only work carried from one sample
// to the next is one addition, and the rest of each sample's work overlaps. Waves with a jump keep
// the wrapped phase.
template <Wave kWave, bool kVibrato, bool kTremolo>
void RenderPartAs(const Part& part, long n, float* out) {
    const EnvelopeShape envelope(part.envelope, n);
    const bool sweeps = part.endHz > 0 && part.startHz > 0 && part.endHz != part.startHz;
    // Even musical steps: the pitch is multiplied by the same ratio every sample.
    const double ratio = sweeps ? std::pow(part.endHz / part.startHz, 1.0 / static_cast<double>(n)) : 1.0;
    const double vibratoStep = part.vibratoHz / kRate, tremoloStep = part.tremoloHz / kRate;
    const double vibratoScale = part.vibratoDepth / 12.0, tremoloDepth = part.tremoloDepth;
    auto vibratoAt = [&](long i) { return Exp2(vibratoScale * SineOfCycle(Cycle(vibratoStep * static_cast<double>(i)))); };
    double vibrato = 1, vibratoSlope = 0;
    const long holdFrom = envelope.HoldFrom(), holdTo = envelope.HoldTo();
    const double volume = part.volume, heldLevel = volume * envelope.sustain(), duty = part.duty;
    double step = part.startHz / kRate;  // cycles a sample
    double phase = 0;
    Noise noise(part.seed);
    double held = noise.Next();
    for (long i = 0; i < n; ++i) {
        double f = step;
        if constexpr (kVibrato && (kWave == Wave::Square || kWave == Wave::Saw || kWave == Wave::Noise)) {
            f *= vibratoAt(i);  // exact, so that no edge moves
        } else if constexpr (kVibrato) {
            if ((i & (kVibratoBlock - 1)) == 0) {
                vibrato = vibratoAt(i);
                vibratoSlope = (vibratoAt(i + kVibratoBlock) - vibrato) / kVibratoBlock;
            }
            f *= vibrato;
            vibrato += vibratoSlope;
        }
        double value;
        if constexpr (kWave == Wave::Noise) {
            // The held value changes each time the phase comes round: this one stays wrapped.
            value = held;
            phase += f;
            if (f <= 0 || phase >= 1.0) held = noise.Next();
            if (phase >= 1.0) phase -= phase < 2.0 ? 1.0 : std::floor(phase);
        } else if constexpr (kWave == Wave::Square || kWave == Wave::Saw) {
            // A jump in the wave: the phase stays wrapped as it always was, so no edge moves by a
            // sample.
            value = WaveAt(kWave, phase, duty);
            phase += f;
            if (phase >= 1.0) phase -= phase < 2.0 ? 1.0 : std::floor(phase);
        } else {
            value = WaveAt(kWave, Cycle(phase), duty);
            phase += f;
        }
        double amp = i >= holdFrom && i < holdTo ? heldLevel : volume * envelope.At(i);
        if constexpr (kTremolo) {
            // A cosine: the sine a quarter cycle on.
            amp *= 1.0 - tremoloDepth * (0.5 - 0.5 * SineOfCycle(Cycle(tremoloStep * static_cast<double>(i) + 0.25)));
        }
        out[i] += static_cast<float>(value * amp);
        if (sweeps) step *= ratio;
    }
}

// A sine of steady pitch in blocks: the sine and cosine at each block's start, turned on by the
// sine and cosine of each offset within a block (worked out once for the part), so every sample
// takes two products and a sum and none waits for the one before.
void RenderSteadySine(const Part& part, long n, float* out) {
    constexpr long kBlock = 64;
    const EnvelopeShape envelope(part.envelope, n);
    const double step = part.startHz / kRate;
    double sinOf[kBlock], cosOf[kBlock];
    for (long k = 0; k < kBlock; ++k) {
        double c = Cycle(step * static_cast<double>(k));
        sinOf[k] = SineOfCycle(c);
        cosOf[k] = SineOfCycle(Cycle(c + 0.25));
    }
    const long holdFrom = envelope.HoldFrom(), holdTo = envelope.HoldTo();
    const double volume = part.volume, heldLevel = volume * envelope.sustain();
    for (long b = 0; b < n; b += kBlock) {
        double start = Cycle(step * static_cast<double>(b));
        double s = SineOfCycle(start), c = SineOfCycle(Cycle(start + 0.25));
        long end = std::min(kBlock, n - b);
        float* block = out + b;
        if (end == kBlock && b >= holdFrom && b + end <= holdTo) {
            // A whole block at the sustain level: a fixed count the compiler can do several at once.
            const double hs = s * heldLevel, hc = c * heldLevel;
            for (long k = 0; k < kBlock; ++k) block[k] += static_cast<float>(hs * cosOf[k] + hc * sinOf[k]);
            continue;
        }
        if (end == kBlock) {
            double amp[kBlock];
            envelope.Levels<kBlock>(b, volume, amp);
            for (long k = 0; k < kBlock; ++k) block[k] += static_cast<float>((s * cosOf[k] + c * sinOf[k]) * amp[k]);
            continue;
        }
        for (long k = 0; k < end; ++k) {
            long i = b + k;
            double value = s * cosOf[k] + c * sinOf[k];
            double amp = i >= holdFrom && i < holdTo ? heldLevel : volume * envelope.At(i);
            block[k] += static_cast<float>(value * amp);
        }
    }
}

// A smooth wave of steady pitch swayed by the vibrato, in the vibrato's blocks: within a block
// the pitch factor is a straight line, so each sample's phase follows from the block's start in
// closed form and no sample waits for the one before. Only while a block's phase moves by less
// than three quarters of a cycle (below about 1,000 Hz), which the caller checks.
template <Wave kWave>
void RenderSwaying(const Part& part, long n, float* out) {
    constexpr long kBlock = kVibratoBlock;
    const EnvelopeShape envelope(part.envelope, n);
    const double step = part.startHz / kRate, vibratoStep = part.vibratoHz / kRate;
    const double vibratoScale = part.vibratoDepth / 12.0, volume = part.volume;
    auto vibratoAt = [&](long i) { return Exp2(vibratoScale * SineOfCycle(Cycle(vibratoStep * static_cast<double>(i)))); };
    // The sum of the slope's steps before sample k of a block: k (k - 1) / 2.
    double ramp[kBlock + 1];
    for (long k = 0; k <= kBlock; ++k) ramp[k] = static_cast<double>(k * (k - 1) / 2);
    auto wave = [](double p) {
        if constexpr (kWave == Wave::Triangle) {
            // WaveAt's triangle for a phase below 1.75 without wrapping it: q runs from 0.25 to 2, and
            // |q - 1| folds its second cycle onto the first.
            double q = p + 0.25;
            return 1.0 - 4.0 * std::fabs(std::fabs(q - 1.0) - 0.5);
        } else {
            return WaveAt(kWave, p < 1.0 ? p : p - 1.0, 0.5);
        }
    };
    double phase = 0;  // wrapped at each block's start
    double next = vibratoAt(0);
    long b = 0;
    for (; b + kBlock <= n; b += kBlock) {
        const double v0 = next;
        next = vibratoAt(b + kBlock);
        const double a = step * v0, c = step * (next - v0) / kBlock;
        double amp[kBlock];
        envelope.Levels<kBlock>(b, volume, amp);
        float* block = out + b;
        for (long k = 0; k < kBlock; ++k) {
            double value = wave(phase + (a * static_cast<double>(static_cast<int>(k)) + c * ramp[k]));
            block[k] += static_cast<float>(value * amp[k]);
        }
        phase = Cycle(phase + (a * kBlock + c * ramp[kBlock]));
    }
    const double v0 = next, c = step * (vibratoAt(b + kBlock) - v0) / kBlock, a = step * v0;
    for (long k = 0; b + k < n; ++k)
        out[b + k] += static_cast<float>(wave(phase + (a * static_cast<double>(k) + c * ramp[k])) * volume * envelope.At(b + k));
}

template <Wave kWave>
void RenderWave(const Part& part, long n, float* out) {
    const bool vibrato = part.vibratoDepth != 0 && part.vibratoHz > 0;
    const bool tremolo = part.tremoloDepth != 0 && part.tremoloHz > 0;
    const bool sweeps = part.endHz > 0 && part.startHz > 0 && part.endHz != part.startHz;
    if (kWave == Wave::Sine && !vibrato && !tremolo && !sweeps) return RenderSteadySine(part, n, out);
    if constexpr (kWave == Wave::Sine || kWave == Wave::Triangle) {
        // A block's phase must move by less than three quarters of a cycle at the vibrato's highest
        // pitch.
        const double most = part.startHz / kRate * kVibratoBlock * std::exp2(std::fabs(part.vibratoDepth) / 12.0);
        if (vibrato && !tremolo && !sweeps && most < 0.75) return RenderSwaying<kWave>(part, n, out);
    }
    if (vibrato && tremolo) RenderPartAs<kWave, true, true>(part, n, out);
    else if (vibrato) RenderPartAs<kWave, true, false>(part, n, out);
    else if (tremolo) RenderPartAs<kWave, false, true>(part, n, out);
    else RenderPartAs<kWave, false, false>(part, n, out);
}

void RenderPart(const Part& part, std::vector<float>& mix) {
    const long n = ToSamples(part.length);
    const long start = ToSamples(part.at);
    if (n <= 0 || part.volume == 0) return;
    float* out = mix.data() + start;
    switch (part.wave) {
        case Wave::Sine: return RenderWave<Wave::Sine>(part, n, out);
        case Wave::Square: return RenderWave<Wave::Square>(part, n, out);
        case Wave::Saw: return RenderWave<Wave::Saw>(part, n, out);
        case Wave::Triangle: return RenderWave<Wave::Triangle>(part, n, out);
        case Wave::Noise: return RenderWave<Wave::Noise>(part, n, out);
    }
}

double StepSeconds(const Melody& melody, const Note& note) {
    if (!(melody.tempo > 0)) throw std::invalid_argument("melody " + melody.name + " needs a tempo above 0");
    return note.beats * 60.0 / melody.tempo;
}

double ParseNumber(std::string_view text, std::string_view token) {
    double value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || err != std::errc() || end != text.data() + text.size() || !(value > 0))
        throw std::invalid_argument("bad note \"" + std::string(token) + "\"");
    return value;
}

}  // namespace

double NoteHz(std::string_view name) {
    auto bad = [&] { return std::invalid_argument("bad pitch name \"" + std::string(name) + "\""); };
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
    int semitone = kSteps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') ++semitone, ++i;
    else if (name[i] == 'b') --semitone, ++i;
    int octave = 0;
    auto [end, err] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (i >= name.size() || err != std::errc() || end != name.data() + name.size()) throw bad();
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<Note> ParseNotes(std::string_view text) {
    std::vector<Note> notes;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n') {
            ++pos;
            continue;
        }
        size_t end = text.find_first_of(" \t\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(pos, end - pos);
        pos = end;
        std::string_view pitch = token;
        Note note;
        if (auto colon = token.find(':'); colon != std::string_view::npos) {
            pitch = token.substr(0, colon);
            note.beats = ParseNumber(token.substr(colon + 1), token);
        }
        if (pitch == "-") note.hz = 0;
        else if (!pitch.empty() && ((pitch[0] >= '0' && pitch[0] <= '9') || pitch[0] == '.'))
            note.hz = ParseNumber(pitch, token);
        else note.hz = NoteHz(pitch);
        notes.push_back(note);
    }
    return notes;
}

double Length(const Melody& melody) {
    double longest = 0;
    for (const auto& voice : melody.voices) {
        double t = 0;
        for (const auto& note : voice.notes) t += StepSeconds(melody, note);
        longest = std::max(longest, t);
    }
    return longest;
}

Recipe ToRecipe(const Melody& melody) {
    Recipe recipe;
    recipe.name = melody.name;
    recipe.normalize = melody.normalize;
    recipe.length = Length(melody);
    for (const auto& voice : melody.voices) {
        double t = 0;
        for (size_t i = 0; i < voice.notes.size(); ++i) {
            const Note& note = voice.notes[i];
            double step = StepSeconds(melody, note);
            if (note.hz > 0) {
                Part part = voice.timbre;
                part.startHz = note.hz;
                part.endHz = 0;
                part.at = t;
                part.length = step * std::clamp(voice.gate, 0.0, 1.0);
                part.seed = voice.timbre.seed + static_cast<uint32_t>(i);
                recipe.parts.push_back(part);
            }
            t += step;
        }
    }
    return recipe;
}

namespace {
long SampleCount(const Recipe& recipe) {
    long total = ToSamples(recipe.length);
    for (const auto& part : recipe.parts)
        if (part.length > 0) total = std::max(total, ToSamples(part.at) + ToSamples(part.length));
    return total;
}
}  // namespace

double Duration(const Recipe& recipe) { return static_cast<double>(SampleCount(recipe)) / kRate; }

PcmClip Render(const Recipe& recipe) {
    // Single precision is far finer than the 16-bit result and halves what a long theme holds
    // while it is made.
    std::vector<float> mix(static_cast<size_t>(SampleCount(recipe)), 0.0f);
    // In order of their start: a theme's voices are listed one after another, and going through
    // the mix once in time keeps the part of it being written in the cache.
    std::vector<const Part*> order;
    order.reserve(recipe.parts.size());
    for (const auto& part : recipe.parts) order.push_back(&part);
    std::stable_sort(order.begin(), order.end(), [](const Part* a, const Part* b) { return a->at < b->at; });
    for (const Part* part : order) RenderPart(*part, mix);

    // In fixed blocks of kRun, with the rest one by one: a fixed count the compiler can do
    // several at once.
    constexpr size_t kRun = 16;
    const size_t count = mix.size(), whole = count - count % kRun;
    float peaks[kRun] = {};
    for (size_t i = 0; i < whole; i += kRun)
        for (size_t k = 0; k < kRun; ++k) peaks[k] = std::max(peaks[k], std::fabs(mix[i + k]));
    for (size_t i = whole; i < count; ++i) peaks[0] = std::max(peaks[0], std::fabs(mix[i]));
    const double peak = *std::max_element(peaks, peaks + kRun);
    double scale = 1.0;
    if (recipe.normalize > 0 && peak > 0) scale = std::min(recipe.normalize, 1.0) / peak;
    else if (peak > 1.0) scale = 1.0 / peak;

    PcmClip clip;
    clip.name = recipe.name;
    clip.rate = kRate;
    clip.samples.resize(count);
    const float k = static_cast<float>(scale * 32767.0);
    int16_t* samples = clip.samples.data();
    // Rounded half away from zero, as std::lround does, without its call. The scale keeps every
    // sample within full scale, so nothing needs clamping: a rounding step above 32767 still
    // truncates to it.
    auto convert = [&](size_t j) {
        float x = mix[j] * k;
        samples[j] = static_cast<int16_t>(static_cast<int>(x + std::copysign(0.5f, x)));
    };
    for (size_t i = 0; i < whole; i += kRun)
        for (size_t j = 0; j < kRun; ++j) convert(i + j);
    for (size_t j = whole; j < count; ++j) convert(j);
    return clip;
}

PcmClip Render(const Melody& melody) { return Render(ToRecipe(melody)); }

}  // namespace eng::synth
