#include "frame/services/MusicThemes.h"

#include <stdexcept>
#include <string>

#include "engine/synth.h"

namespace {

using namespace eng::synth;

// Eight bars of 4/4: the tune of each bar and the chord under it ("G3 B3 D4", root first).
struct Section {
    std::vector<const char*> tune;
    std::vector<const char*> chords;
};

struct Score {
    const char* name;
    double tempo;
    std::vector<Section> form;
};

Part Timbre(Wave wave, double volume, Envelope envelope) {
    Part p;
    p.wave = wave;
    p.volume = volume;
    p.envelope = envelope;
    return p;
}

// The bass walks root and fifth of each chord an octave down; the harp breaks the chord in
// eighths: root, fifth, octave, fifth, third, fifth, octave, fifth.
void Accompany(const char* chord, Voice& bass, Voice& harp) {
    std::vector<Note> tones = ParseNotes(chord);
    if (tones.size() != 3) throw std::logic_error(std::string("a chord of three notes, got ") + chord);
    double root = tones[0].hz, third = tones[1].hz, fifth = tones[2].hz;
    bass.notes.push_back({root / 2, 2});
    bass.notes.push_back({fifth / 2, 2});
    for (double hz : {root, fifth, root * 2, fifth, third, fifth, root * 2, fifth}) harp.notes.push_back({hz, 0.5});
}

Recipe ToRecipe(const Score& score) {
    Melody m;
    m.name = score.name;
    m.tempo = score.tempo;
    Voice lead{Timbre(Wave::Triangle, 0.45, {0.01, 0.12, 0.6, 0.12}), {}, 0.88};
    lead.timbre.vibratoHz = 5;
    lead.timbre.vibratoDepth = 0.08;
    Voice bass{Timbre(Wave::Sine, 0.36, {0.01, 0.2, 0.6, 0.15}), {}, 0.95};
    Voice harp{Timbre(Wave::Sine, 0.13, {0.004, 0.12, 0.3, 0.1}), {}, 0.9};
    for (const Section& s : score.form) {
        if (s.tune.size() != s.chords.size()) throw std::logic_error(std::string("bars and chords differ in ") + score.name);
        for (size_t bar = 0; bar < s.tune.size(); ++bar) {
            std::vector<Note> notes = ParseNotes(s.tune[bar]);
            double beats = 0;
            for (const Note& n : notes) beats += n.beats;
            if (beats != 4) throw std::logic_error(std::string("a bar of ") + score.name + " is not four beats: " + s.tune[bar]);
            lead.notes.insert(lead.notes.end(), notes.begin(), notes.end());
            Accompany(s.chords[bar], bass, harp);
        }
    }
    // The melody's voices and the harp's go into one recipe, mixed together.
    Melody tune = m;
    tune.voices = {lead, bass};
    Melody accompaniment = m;
    accompaniment.voices = {harp};
    Recipe recipe = ToRecipe(tune);
    Recipe more = ToRecipe(accompaniment);
    recipe.parts.insert(recipe.parts.end(), more.parts.begin(), more.parts.end());
    // A bar of rest closes the theme before the next one starts.
    recipe.length += 4 * 60.0 / score.tempo;
    recipe.normalize = 0.55;
    return recipe;
}

}  // namespace

std::vector<Recipe> MusicThemeRecipes() {
    // A walk through the meadow: light, in G major.
    Section meadowA{{"G4 B4 D5 B4", "C5:2 A4:2", "B4 G4 A4 B4", "A4:3 F#4", "G4 B4 D5 G5", "E5:2 D5 B4", "C5 A4 D5 C5", "B4:2 A4:2"},
                    {"G3 B3 D4", "C3 E3 G3", "G3 B3 D4", "D3 F#3 A3", "G3 B3 D4", "E3 G3 B3", "C3 E3 G3", "D3 F#3 A3"}};
    Section meadowB{{"E5 D5 B4 E5", "C5:2 E5:2", "D5 B4 G4 B4", "A4:2 D5:2", "E5 C5 A4 C5", "D5 F#5 A5 F#5", "G5:2 D5 B4", "G4:4"},
                    {"E3 G3 B3", "C3 E3 G3", "G3 B3 D4", "D3 F#3 A3", "C3 E3 G3", "D3 F#3 A3", "G3 B3 D4", "G3 B3 D4"}};
    Section meadowEnd = meadowA;
    meadowEnd.tune.back() = "G4:4";
    meadowEnd.chords.back() = "G3 B3 D4";

    // Evening by the fire: slower, in A minor.
    Section hearthA{{"A4:2 C5 B4", "A4:2 F4:2", "G4 A4 C5 E5", "B4:2 G#4:2", "A4 C5 E5 C5", "D5:2 B4 G4", "A4 C5 F5 E5", "E5:4"},
                    {"A3 C4 E4", "F3 A3 C4", "C3 E3 G3", "E3 G#3 B3", "A3 C4 E4", "G3 B3 D4", "F3 A3 C4", "E3 G#3 B3"}};
    Section hearthB{{"F5:2 E5 D5", "C5:2 A4:2", "B4 C5 D5 B4", "C5:2 A4:2", "A4 C5 F5 A5", "G5:2 E5 C5", "D5 C5 B4 G#4", "A4:4"},
                    {"D3 F3 A3", "A3 C4 E4", "E3 G#3 B3", "A3 C4 E4", "F3 A3 C4", "C3 E3 G3", "E3 G#3 B3", "A3 C4 E4"}};

    // Into the fog: a little tense, in D minor.
    Section fogA{{"D4 F4 A4 F4", "G4:2 F4 D4", "Bb4 A4 G4 D4", "E4:2 C#4:2", "D4 F4 A4 D5", "D5 C5 Bb4 F4", "E4 G4 A4 C#5", "D5:4"},
                 {"D3 F3 A3", "Bb2 D3 F3", "G3 Bb3 D4", "A2 C#3 E3", "D3 F3 A3", "Bb2 D3 F3", "A2 C#3 E3", "D3 F3 A3"}};
    Section fogB{{"Bb4:2 D5 Bb4", "A4:2 F4:2", "E4 A4 C#5 E5", "D5:2 A4:2", "F5 D5 Bb4 D5", "C5:2 A4 F4", "E4 A4 C#5 A4", "E5:4"},
                 {"G3 Bb3 D4", "D3 F3 A3", "A2 C#3 E3", "D3 F3 A3", "Bb2 D3 F3", "F3 A3 C4", "A2 C#3 E3", "A2 C#3 E3"}};

    // Market day: quick and cheerful, in F major.
    Section marketA{{"F4 A4 C5 A4", "Bb4 D5 F5 D5", "C5 E5 G5 E5", "F5:2 C5:2", "D5 F5 A5 F5", "G5 Bb4 D5 G5", "E5 G5 C5 E5", "F5:4"},
                    {"F3 A3 C4", "Bb2 D3 F3", "C3 E3 G3", "F3 A3 C4", "D3 F3 A3", "G3 Bb3 D4", "C3 E3 G3", "F3 A3 C4"}};
    Section marketB{{"D5:0.5 C5:0.5 Bb4 D5 F5", "C5:2 A4:2", "G4:0.5 A4:0.5 Bb4 C5 E5", "F5:2 C5:2", "D5 F5 D5 Bb4", "A4 C5 F5 A5",
                     "G5 E5 C5 E5", "G5:4"},
                    {"Bb2 D3 F3", "F3 A3 C4", "C3 E3 G3", "F3 A3 C4", "Bb2 D3 F3", "F3 A3 C4", "C3 E3 G3", "C3 E3 G3"}};

    std::vector<Recipe> themes;
    themes.push_back(ToRecipe({"Music/Meadow", 104, {meadowA, meadowB, meadowEnd}}));
    themes.push_back(ToRecipe({"Music/Hearth", 84, {hearthA, hearthB}}));
    themes.push_back(ToRecipe({"Music/Fog", 96, {fogA, fogB, fogA}}));
    themes.push_back(ToRecipe({"Music/Market", 120, {marketA, marketB, marketA}}));
    return themes;
}
