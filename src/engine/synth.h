#pragma once
// A small synthesiser: effects and music themes are made from recipes at start-up, since the game
// ships no recordings.
//
// A recipe is a handful of parts, each one tone (a wave, a pitch sweep, an envelope) placed at a
// time; parts may follow each other or overlap. A melody is a tempo and one or two voices of notes,
// and becomes such a recipe. Rendering is deterministic: noise comes from a seed in the part.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace eng::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Seconds, except `sustain` (a level, 0..1). Rises from silence, falls to `sustain`, holds, and
// falls back to silence so that the part ends at zero within its length. Phases longer than the
// part are shortened in proportion.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;
};

struct Part {
    Wave wave = Wave::Sine;
    // The pitch sweeps from `startHz` to `endHz` over the part, evenly in musical steps; an end of
    // 0 keeps the start pitch. For noise the pitch is how often the value changes (0: every
    // sample), so a low pitch is a rumble and a high one a hiss.
    double startHz = 440;
    double endHz = 0;
    double at = 0;  // start, seconds from the beginning of the recipe
    double length = 0.2;
    Envelope envelope;
    double volume = 0.8;
    double duty = 0.5;  // the square wave's high fraction
    // Vibrato sways the pitch by up to `vibratoDepth` semitones; tremolo dips the loudness by up
    // to `tremoloDepth` (0..1).
    double vibratoHz = 0;
    double vibratoDepth = 0;
    double tremoloHz = 0;
    double tremoloDepth = 0;
    uint32_t seed = 1;
};

struct Recipe {
    std::string name;
    std::vector<Part> parts;
    // Above 0: the loudest sample is scaled to this fraction of full scale. Either way a mix that
    // would clip is scaled down to fit.
    double normalize = 0;
    // The clip lasts at least this long, silent after the parts (a melody's closing rest).
    double length = 0;
};

// `hz` 0 is a rest.
struct Note {
    double hz = 0;
    double beats = 1;
};

struct Voice {
    // Wave, envelope, volume, vibrato and tremolo of every note; the pitch and timing come from
    // the notes. Each note's noise seed is the timbre's plus its index.
    Part timbre;
    std::vector<Note> notes;
    // The fraction of its beats a note sounds, leaving a gap before the next.
    double gate = 0.9;
};

struct Melody {
    std::string name;
    double tempo = 120;  // beats a minute
    std::vector<Voice> voices;  // mixed together; one or two
    double normalize = 0;
};

// Equal temperament, A4 = 440 Hz: "C4", "F#3", "Bb5". Throws std::invalid_argument on a bad name.
double NoteHz(std::string_view name);
// Notes written as text: tokens apart by spaces, each a pitch name or a frequency in Hz, or "-"
// for a rest, optionally followed by ":" and beats (1 when left out): "C4 E4:0.5 -:0.5 G4:2 330".
// Throws std::invalid_argument on a bad token.
std::vector<Note> ParseNotes(std::string_view text);

// Seconds a melody lasts: its longest voice. Both throw std::invalid_argument on a tempo <= 0.
double Length(const Melody& melody);
Recipe ToRecipe(const Melody& melody);

// Seconds the rendered clip will last, without rendering it.
double Duration(const Recipe& recipe);
PcmClip Render(const Recipe& recipe);
PcmClip Render(const Melody& melody);

}  // namespace eng::synth
