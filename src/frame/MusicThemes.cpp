/*
 * Builds three short two-voice tunes from note strings and renders them to PCM clips.
 * MakeMusicThemes hands each tune's tempo, lead and bass to Theme, which turns both strings into
 * voices through MakeVoice and mixes them in one Render call. The clips come back in the order
 * they are pushed.
 */
#include "frame/MusicThemes.h"

#include "engine/synth.h"

namespace {

using namespace eng::synth;

Voice MakeVoice(Wave wave, double volume, const char* notes, double gate = 0.85) {
    Voice v;
    v.timbre.wave = wave;
    v.timbre.volume = volume;
    // Both voices of every theme share this envelope; a change here alters the whole set.
    v.timbre.envelope = {0.01, 0.12, 0.55, 0.12};
    v.notes = ParseNotes(notes);
    v.gate = gate;
    return v;
}

eng::PcmClip Theme(const char* name, double tempo, const char* lead, const char* bass) {
    Melody m;
    m.name = name;
    m.tempo = tempo;
    m.voices.push_back(MakeVoice(Wave::Triangle, 0.5, lead));
    // The bass is quieter than the lead (0.35 against 0.5) and overrides the default gate of 0.85
    // with 0.95.
    m.voices.push_back(MakeVoice(Wave::Sine, 0.35, bass, 0.95));
    m.normalize = 0.6;
    return Render(m);
}

}  // namespace

std::vector<eng::PcmClip> MakeMusicThemes() {
    // If a bare note counts 1 and a suffix gives the count, each lead adds up to 32, as do its
    // eight bass notes of 4. Keep the two sums equal when editing.
    std::vector<eng::PcmClip> themes;
    // A walk through the meadow: light, in G major.
    themes.push_back(Theme("Music/Meadow", 104,
                           "G4 B4 D5 B4 C5:2 A4:2 B4 G4 A4 F#4 G4:4 "
                           "D5 C5 B4 A4 B4:2 G4:2 A4 B4 C5 A4 G4:4",
                           "G2:4 C3:4 G2:4 D3:4 G2:4 E3:4 C3:4 G2:4"));
    // Evening by the fire: slower, in A minor.
    themes.push_back(Theme("Music/Hearth", 84,
                           "A4:2 C5 B4 A4:2 E4:2 F4 G4 A4 G4 E4:4 "
                           "C5:2 D5 C5 B4:2 G4:2 A4 B4 C5 B4 A4:4",
                           "A2:4 F2:4 C3:4 E2:4 A2:4 G2:4 F2:4 A2:4"));
    // Into the fog: a little tense, in D minor.
    themes.push_back(Theme("Music/Fog", 96,
                           "D4 F4 A4 F4 G4:2 E4:2 F4 D4 E4 C#4 D4:4 "
                           "A4 Bb4 A4 G4 F4:2 E4:2 D4 E4 F4 E4 D4:4",
                           "D2:4 Bb2:4 G2:4 A2:4 D2:4 Bb2:4 A2:4 D2:4"));
    return themes;
}
