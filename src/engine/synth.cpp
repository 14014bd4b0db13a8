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
    }
    double At(long i) const {
        double x = static_cast<double>(i);
        double toEnd = static_cast<double>(n_ - 1 - i);
        double level;
        if (x < a_) level = x / a_;
        else if (x < a_ + d_) level = 1.0 - (1.0 - sustain_) * (x - a_) / d_;
        else level = sustain_;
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

double WaveAt(Wave wave, double phase, double duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < duty ? 1.0 : -1.0;
        // Shifted so both start at zero and rise, like the sine.
        case Wave::Saw: {
            double p = phase + 0.5;
            return 2.0 * (p - std::floor(p)) - 1.0;
        }
        case Wave::Triangle: {
            double p = phase + 0.25;
            return 1.0 - 4.0 * std::fabs(p - std::floor(p) - 0.5);
        }
        case Wave::Noise: return 0;  // drawn by the caller
    }
    return 0;
}

void RenderPart(const Part& part, std::vector<double>& mix) {
    const long n = ToSamples(part.length);
    const long start = ToSamples(part.at);
    if (n <= 0 || part.volume == 0) return;
    const EnvelopeShape envelope(part.envelope, n);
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
        if (part.vibratoDepth != 0 && part.vibratoHz > 0)
            f *= std::exp2(part.vibratoDepth * std::sin(kTwoPi * part.vibratoHz * t) / 12.0);
        double value;
        if (part.wave == Wave::Noise) {
            value = held;
            phase += f / kRate;
            if (f <= 0 || phase >= 1.0) held = noise.Next();
        } else {
            value = WaveAt(part.wave, phase, part.duty);
            phase += f / kRate;
        }
        phase -= std::floor(phase);
        double amp = part.volume * envelope.At(i);
        if (part.tremoloDepth != 0 && part.tremoloHz > 0)
            amp *= 1.0 - part.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * part.tremoloHz * t));
        mix[static_cast<size_t>(start + i)] += value * amp;
        hz *= ratio;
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
    std::vector<double> mix(static_cast<size_t>(SampleCount(recipe)), 0.0);
    for (const auto& part : recipe.parts) RenderPart(part, mix);

    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::fabs(v));
    double scale = 1.0;
    if (recipe.normalize > 0 && peak > 0) scale = std::min(recipe.normalize, 1.0) / peak;
    else if (peak > 1.0) scale = 1.0 / peak;

    PcmClip clip;
    clip.name = recipe.name;
    clip.rate = kRate;
    clip.samples.reserve(mix.size());
    for (double v : mix) {
        long s = std::lround(v * scale * 32767.0);
        clip.samples.push_back(static_cast<int16_t>(std::clamp(s, -32767L, 32767L)));
    }
    return clip;
}

PcmClip Render(const Melody& melody) { return Render(ToRecipe(melody)); }

}  // namespace eng::synth
