/*
 * Renders short sounds from recipes and melodies and checks the samples themselves: their count,
 * silence at the edges, pitch, loudness and repeatability. A Part describes one tone, a Recipe
 * mixes parts into a PcmClip, and a Melody is first turned into a Recipe. Pitch is judged by
 * counting sign changes and loudness by the largest sample, so no test needs a stored reference
 * sound. Expected counts follow from the rate of 44100 samples a second.
 */
#include "engine/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using namespace eng;
using namespace eng::synth;

namespace {

// Zero counts as positive, so a step from 0 up to a positive value is no crossing. A pure tone
// gives about two crossings a cycle.
int ZeroCrossings(const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

int Peak(const PcmClip& clip) {
    int peak = 0;
    // Widened to int first, since the absolute value of −32768 does not fit in 16 bits. An empty
    // clip gives 0.
    for (int16_t v : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

Part Tone(Wave wave, double hz, double length) {
    Part p;
    p.wave = wave;
    p.startHz = hz;
    p.length = length;
    return p;
}

}  // namespace

TEST(SynthTest, LengthAndSampleCountFollowTheParts) {
    Recipe r{"Blip", {Tone(Wave::Sine, 440, 0.25), Tone(Wave::Square, 220, 0.5)}};
    r.parts[1].at = 0.25;  // the second part follows the first
    PcmClip clip = Render(r);
    EXPECT_EQ(clip.name, "Blip");
    EXPECT_EQ(clip.rate, 44100);
    // The second part ends at 0.25 + 0.5 = 0.75 s, and 0.75 × 44100 = 33075.
    EXPECT_EQ(clip.samples.size(), 33075u);
    EXPECT_DOUBLE_EQ(clip.Duration(), 0.75);

    r.length = 2;  // trailing silence
    EXPECT_EQ(Render(r).samples.size(), 88200u);
    EXPECT_TRUE(Render(Recipe{"Empty", {}}).samples.empty());
}

TEST(SynthTest, EveryWaveStartsAndEndsSilentAndSoundsBetween) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle, Wave::Noise}) {
        Part p = Tone(w, 330, 0.3);
        // An attack of 0.02 s is 882 samples, so sample 10 is about one percent of the way up.
        p.envelope = {0.02, 0.05, 0.6, 0.1};
        PcmClip clip = Render(Recipe{"W", {p}});
        SCOPED_TRACE(static_cast<int>(w));
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_EQ(clip.samples.front(), 0);
        EXPECT_EQ(clip.samples.back(), 0);
        // A few samples into the attack it is still near silence; in the sustain it is loud.
        EXPECT_LT(std::abs(clip.samples[10]), 1000);
        EXPECT_GT(Peak(clip), 10000);
    }
}

TEST(SynthTest, EnvelopeLongerThanThePartIsShortenedAndStillEndsAtZero) {
    Part p = Tone(Wave::Square, 200, 0.05);
    // Asks for 0.6 s of stages in a part of 0.05 s. The clip must keep its 2205 samples and still
    // be heard, not just fade to nothing.
    p.envelope = {0.2, 0.2, 0.5, 0.2};
    PcmClip clip = Render(Recipe{"Short", {p}});
    ASSERT_EQ(clip.samples.size(), 2205u);
    EXPECT_EQ(clip.samples.front(), 0);
    EXPECT_EQ(clip.samples.back(), 0);
    EXPECT_GT(Peak(clip), 1000);
}

TEST(SynthTest, UpwardSweepCrossesZeroFasterAtTheEnd) {
    Part p = Tone(Wave::Sine, 200, 1.0);
    p.endHz = 1600;
    PcmClip clip = Render(Recipe{"Rise", {p}});
    size_t n = clip.samples.size();
    int early = ZeroCrossings(clip.samples, 0, n / 4);
    int late = ZeroCrossings(clip.samples, 3 * n / 4, n);
    // A straight-line rise from 200 to 1600 Hz averages 375 Hz in the first quarter and 1425 in
    // the last, 3.8 times as many crossings.
    EXPECT_GT(late, 3 * early);

    p.endHz = 0;  // no sweep: the same pitch throughout
    PcmClip flat = Render(Recipe{"Flat", {p}});
    EXPECT_NEAR(ZeroCrossings(flat.samples, 0, n / 4), ZeroCrossings(flat.samples, 3 * n / 4, n), 2);
    EXPECT_NEAR(ZeroCrossings(flat.samples, 0, n), 400, 4);  // two a cycle
}

TEST(SynthTest, NoiseIsDeterministicPerSeed) {
    Part p = Tone(Wave::Noise, 0, 0.2);
    p.seed = 7;
    PcmClip a = Render(Recipe{"N", {p}});
    PcmClip b = Render(Recipe{"N", {p}});
    EXPECT_EQ(a.samples, b.samples);
    p.seed = 8;
    EXPECT_NE(Render(Recipe{"N", {p}}).samples, a.samples);
    // White noise changes sign about every other sample; a low noise pitch rumbles.
    size_t n = a.samples.size();
    // 0.2 s is 8820 samples, so a change at every other one is about 4410, well over the 2205
    // asked.
    EXPECT_GT(ZeroCrossings(a.samples, 0, n), static_cast<int>(n / 4));
    p.startHz = 200;
    EXPECT_LT(ZeroCrossings(Render(Recipe{"N", {p}}).samples, 0, n), 100);
}

TEST(SynthTest, LoudMixesAreScaledDownNotClipped) {
    Part loud = Tone(Wave::Square, 300, 0.2);
    loud.volume = 1.0;
    PcmClip one = Render(Recipe{"One", {loud}});
    PcmClip four = Render(Recipe{"Four", {loud, loud, loud, loud}});
    EXPECT_EQ(Peak(four), 32767);
    ASSERT_EQ(one.samples.size(), four.samples.size());
    // Four equal layers limited back to full scale give the single layer's wave, not a flat top.
    const double gain = 32767.0 / Peak(one);
    for (size_t i = 0; i < one.samples.size(); ++i) ASSERT_NEAR(one.samples[i] * gain, four.samples[i], 1.5) << i;
    for (int16_t v : four.samples) ASSERT_GE(v, -32767);

    Recipe quiet{"Quiet", {Tone(Wave::Sine, 300, 0.2)}};
    quiet.parts[0].volume = 0.1;
    // Normalising also raises a quiet sound: the peak goes to 0.5 × 32767, about 16384, whatever
    // the part's volume.
    quiet.normalize = 0.5;
    EXPECT_NEAR(Peak(Render(quiet)), 16384, 20);
}

TEST(SynthTest, VibratoAndTremoloChangeTheSoundButKeepItsLength) {
    Part plain = Tone(Wave::Sine, 440, 0.5);
    Part shaped = plain;
    shaped.vibratoHz = 6;
    shaped.vibratoDepth = 0.5;
    shaped.tremoloHz = 8;
    shaped.tremoloDepth = 0.8;
    PcmClip a = Render(Recipe{"A", {plain}});
    PcmClip b = Render(Recipe{"B", {shaped}});
    ASSERT_EQ(a.samples.size(), b.samples.size());
    EXPECT_NE(a.samples, b.samples);
    // The tremolo dips to a fifth of full loudness once a cycle: find a quiet stretch mid-note.
    int quietest = 32767;
    // Skips 0.1 s at each end so that the attack and release are not taken for the dip. A window
    // of 441 samples is 10 ms, over four cycles of the 440 Hz tone, so its peak shows the
    // loudness; a tremolo cycle of 125 ms spans about twelve windows.
    for (size_t at = 4410; at + 441 < b.samples.size() - 4410; at += 441) {
        int peak = 0;
        for (size_t i = at; i < at + 441; ++i) peak = std::max(peak, std::abs(static_cast<int>(b.samples[i])));
        quietest = std::min(quietest, peak);
    }
    EXPECT_LT(quietest, Peak(a) / 2);
}

TEST(SynthTest, PitchNamesAndNoteText) {
    struct Case {
        const char* name;
        double hz;
    } cases[] = {{"A4", 440.0}, {"A5", 880.0}, {"C4", 261.6256}, {"A#4", 466.1638}, {"Bb4", 466.1638},
                 {"E2", 82.4069}, {"C-1", 8.1758}};
    for (const auto& c : cases) EXPECT_NEAR(NoteHz(c.name), c.hz, 1e-3) << c.name;
    // Rejected in turn: nothing at all, a letter outside A to G, a lower-case letter, a missing
    // octave, trailing text and a double sharp.
    for (const char* bad : {"", "H4", "a4", "A", "A4x", "C##4"}) EXPECT_THROW(NoteHz(bad), std::invalid_argument) << bad;

    // Spaces, tabs and line breaks all separate notes. A dash is a rest with pitch 0, a bare
    // number is a pitch in Hz, and the beats after the colon default to 1.
    auto notes = ParseNotes(" C4 E4:0.5\t-:0.5\nG4:2 330 ");
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_NEAR(notes[0].hz, 261.6256, 1e-3);
    EXPECT_EQ(notes[0].beats, 1);
    EXPECT_EQ(notes[1].beats, 0.5);
    EXPECT_EQ(notes[2].hz, 0);
    EXPECT_EQ(notes[2].beats, 0.5);
    EXPECT_EQ(notes[3].beats, 2);
    EXPECT_EQ(notes[4].hz, 330);
    for (const char* bad : {"C4:", "C4:0", "C4:x", "X4", "-:-1", "12a"})
        EXPECT_THROW(ParseNotes(bad), std::invalid_argument) << bad;
}

TEST(SynthTest, MelodyTimesNotesByTempoAndMixesTwoVoices) {
    Melody m;
    m.name = "Theme";
    m.tempo = 120;  // half a second a beat
    Voice lead;
    lead.timbre.wave = Wave::Square;
    lead.notes = ParseNotes("C5 - E5 G5:2");  // 5 beats
    Voice bass;
    bass.timbre.wave = Wave::Triangle;
    bass.notes = ParseNotes("C3:2 G2:2 -:2");  // 6 beats, ending on a rest
    m.voices = {lead, bass};
    // The longer voice decides, closing rest included: 6 beats × 0.5 s = 3 s, which makes the
    // 132300 samples below.
    EXPECT_DOUBLE_EQ(Length(m), 3.0);
    Recipe r = ToRecipe(m);
    EXPECT_EQ(r.parts.size(), 5u);  // rests make no parts
    PcmClip clip = Render(m);
    EXPECT_EQ(clip.samples.size(), 132300u);
    EXPECT_EQ(clip.name, "Theme");

    // The lead alone: silent during its rest (beat 2), the closing bass rest silent in the mix.
    Melody solo = m;
    solo.voices = {lead};
    PcmClip leadOnly = Render(solo);
    // Takes seconds and wants exact zeros. It does not check the range, so the end must lie within
    // the clip.
    auto silent = [](const PcmClip& c, double from, double to) {
        for (size_t i = static_cast<size_t>(from * 44100); i < static_cast<size_t>(to * 44100); ++i)
            if (c.samples[i] != 0) return false;
        return true;
    };
    // At half a second a beat the lead sounds from 0 to 0.5 s, rests until 1.0, then plays E5
    // until 1.5 and G5 until 2.5, which leaves the last half second of the mix to the bass's rest.
    EXPECT_TRUE(silent(leadOnly, 0.5, 1.0));
    EXPECT_FALSE(silent(leadOnly, 1.0, 1.4));
    EXPECT_TRUE(silent(clip, 2.5, 3.0));
    EXPECT_FALSE(silent(clip, 0.5, 1.0));  // the bass plays on under the lead's rest

    // A beat lasts 60 / tempo seconds, so a tempo of zero has no length to offer and is refused
    // with an exception.
    m.tempo = 0;
    EXPECT_THROW(Render(m), std::invalid_argument);
}
