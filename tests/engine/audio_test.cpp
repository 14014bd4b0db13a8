/*
 * Checks sound playback in two modes: a recording one, where plays are only logged with the engine
 * time, and a device one that mixes through SDL_mixer. The fixture tests take the engine's own
 * Audio, move its clock with RunFor or RunUntil and then read Played(). The device tests build a
 * second Audio beside the engine and skip themselves when it falls back to recording. In both
 * modes a clip is added first and then used by the id AddClip or AddMusic returned, and music must
 * be set before it is played.
 */
#include "engine/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/synth.h"

using namespace eng;

namespace {

// A clip of silence is enough where only the length matters.
PcmClip Clip(std::string name, double seconds) {
    PcmClip c;
    c.name = std::move(name);
    // The cast drops any fraction of a sample. A length of 0 gives a clip with no samples, which
    // the device test relies on.
    c.samples.assign(static_cast<size_t>(seconds * c.rate), 0);
    return c;
}

// Plays the pool's themes in turn, starting the next in the frame after one ends.
struct Jukebox : Component {
    // Clip ids, to be filled in before the first frame runs: Update takes a remainder by the size,
    // so the list must not be empty.
    std::vector<int> themes;
    // Counts up without being reset and is wrapped only on use: with two themes, 0, 1, 2, 3 picks
    // 0, 1, 0, 1.
    size_t next = 0;
    void Update(float) override {
        Audio& audio = Engine::Current().audio();
        // Polled every frame, so a theme's end is noticed in the first frame that finds the music
        // silent.
        if (audio.IsMusicPlaying()) return;
        audio.SetMusic(themes[next++ % themes.size()]);
        audio.PlayMusic();
    }
};

// Plays an effect from inside a coroutine and keeps the engine time it saw there, so the recorded
// time can be compared with the frame that made the sound.
struct LateEffect : Component {
    // Stays -1 until the routine has resumed, which fails the test's lower bound of 0.75 if it
    // never does.
    double playedAt = -1;
    Routine PlayAfter(double seconds, int clip) {
        co_await Wait(seconds);
        playedAt = Engine::Current().time();
        Engine::Current().audio().PlayEffect(clip);
    }
};

struct AudioTest : ::testing::Test {
    Engine engine;
    // Members are initialised in the order they are declared, and this one and the step both read
    // the engine, so the engine has to stay first.
    Audio& audio = engine.audio();
    double step = engine.options().fixedStep;
};

// Counts over the whole log, so a test clears the log first to count only its own warnings. Each
// comparison adds 0 or 1.
int CountWarnings() {
    int n = 0;
    for (const auto& l : Log::Lines()) n += l.level == LogLevel::Warning;
    return n;
}

}  // namespace

TEST_F(AudioTest, ClipsAreFoundByIdAndName) {
    EXPECT_TRUE(audio.recording());
    int boom = audio.AddClip(Clip("Boom", 0.2));
    int walk = audio.AddClip(Clip("Step", 0.1));
    EXPECT_NE(boom, walk);
    EXPECT_EQ(audio.ClipId("Boom"), boom);
    EXPECT_EQ(audio.ClipId("Step"), walk);
    // An unknown name gives -1 and an unknown id a null pointer; neither is an error.
    EXPECT_EQ(audio.ClipId("Nothing"), -1);
    ASSERT_NE(audio.Clip(walk), nullptr);
    EXPECT_EQ(audio.Clip(walk)->name, "Step");
    EXPECT_EQ(audio.Clip(42), nullptr);
    // The same name again replaces the clip under its old id.
    EXPECT_EQ(audio.AddClip(Clip("Boom", 0.5)), boom);
    EXPECT_DOUBLE_EQ(audio.Clip(boom)->Duration(), 0.5);
}

TEST_F(AudioTest, EffectsAreRecordedAtTheEngineTimeAndOverlap) {
    int boom = audio.AddClip(synth::Render(synth::Recipe{"Boom", {synth::Part{}}}));
    int walk = audio.AddClip(Clip("Step", 0.1));
    // Moves the clock off its starting value, so that a play stamped with a fixed 0 would be
    // noticed.
    engine.RunFor(0.5);
    audio.PlayEffect(boom);
    audio.PlayEffect(boom);
    audio.PlayEffect(walk);
    // Asserted rather than expected, because the entries are indexed below.
    ASSERT_EQ(audio.Played().size(), 3u);
    for (const auto& p : audio.Played()) {
        EXPECT_DOUBLE_EQ(p.time, engine.time());
        EXPECT_FALSE(p.music);
    }
    EXPECT_EQ(audio.Played()[1].clip, "Boom");
    EXPECT_EQ(audio.Played()[2].clip, "Step");

    // From a routine mid-frame: the time of that frame, not the one before.
    audio.ClearPlayed();
    auto* late = engine.scene().CreateObject("Late")->AddComponent<LateEffect>();
    // The clock stands at about 0.5 here, so a wait of 0.25 ends no earlier than 0.75. The 1e-9 in
    // the check allows for rounding in the summed steps.
    late->StartRoutine(late->PlayAfter(0.25, walk));
    engine.RunFor(1);
    ASSERT_EQ(audio.Played().size(), 1u);
    EXPECT_DOUBLE_EQ(audio.Played()[0].time, late->playedAt);
    EXPECT_GE(late->playedAt, 0.75 - 1e-9);

    Log::Clear();
    audio.PlayEffect(99);
    // An unknown id adds no record: the one entry is still the late effect's.
    EXPECT_EQ(audio.Played().size(), 1u);
    EXPECT_TRUE(Log::Contains("no sound clip with id 99"));
}

TEST_F(AudioTest, MusicPlaysForItsLengthOnTheEngineClock) {
    int theme = audio.AddClip(Clip("Theme", 1.0));
    EXPECT_FALSE(audio.IsMusicPlaying());
    Log::Clear();
    audio.PlayMusic();  // nothing set yet
    EXPECT_TRUE(Log::Contains("no music clip set"));
    EXPECT_FALSE(audio.IsMusicPlaying());

    audio.SetMusic(theme);
    EXPECT_EQ(audio.music(), theme);
    double start = engine.time();
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    engine.RunFor(0.9);
    EXPECT_TRUE(audio.IsMusicPlaying());
    // About 0.1 s of the theme is left, so the limit of 1 s is reached only if the music fails to
    // end.
    ASSERT_TRUE(engine.RunUntil([&] { return !audio.IsMusicPlaying(); }, 1));
    EXPECT_GE(engine.time() - start, 1.0 - 1e-9);
    // The end shows in the first frame at or after 1.0 s, hence less than one step late.
    EXPECT_LT(engine.time() - start, 1.0 + step);
    // One entry, not two: the earlier call with no clip set left no record.
    ASSERT_EQ(audio.Played().size(), 1u);
    EXPECT_TRUE(audio.Played()[0].music);
    EXPECT_EQ(audio.Played()[0].clip, "Theme");

    // Stopping, or setting another clip, ends the theme at once.
    audio.PlayMusic();
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Started again so that SetMusic has a playing theme to cut off.
    audio.PlayMusic();
    audio.SetMusic(audio.AddClip(Clip("Other", 1.0)));
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioTest, ThemesChainedByTheGameFollowEachOther) {
    auto* box = engine.scene().CreateObject("Music")->AddComponent<Jukebox>();
    box->themes = {audio.AddClip(Clip("ThemeA", 0.5)), audio.AddClip(Clip("ThemeB", 0.75))};
    engine.RunFor(3);
    const auto& played = audio.Played();
    ASSERT_EQ(played.size(), 5u);  // 0.5 + 0.75 + 0.5 + 0.75 + the fifth starting at 2.5
    // The jukebox first runs in the first frame, when the clock has moved on by one step.
    EXPECT_NEAR(played[0].time, step, 1e-9);
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_TRUE(played[i].music);
        EXPECT_EQ(played[i].clip, i % 2 == 0 ? "ThemeA" : "ThemeB");
        if (i == 0) continue;
        // The next theme starts in the frame its predecessor ends in.
        double length = audio.Clip(audio.ClipId(played[i - 1].clip))->Duration();
        EXPECT_GE(played[i].time - played[i - 1].time, length - 1e-9);
        EXPECT_LT(played[i].time - played[i - 1].time, length + step);
    }
}

TEST_F(AudioTest, MutedMusicRunsOnUnheard) {
    audio.SetMusic(audio.AddClip(Clip("Theme", 1.0)));
    audio.PlayMusic();
    EXPECT_FALSE(audio.musicMuted());
    audio.SetMusicMuted(true);
    EXPECT_TRUE(audio.musicMuted());
    engine.RunFor(0.5);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicMuted(false);
    EXPECT_FALSE(audio.musicMuted());
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Half of the 1.0 s theme passed while muted, so 0.5 s is left. Had muting paused it, a full
    // second would remain and the 0.6 s limit would run out first.
    EXPECT_TRUE(engine.RunUntil([&] { return !audio.IsMusicPlaying(); }, 0.6));
}

// The desktop path through SDL_mixer; SDL's dummy driver stands in for a sound card.
TEST(AudioDeviceTest, MixesThroughTheDeviceAndStillRecords) {
    Engine engine;
    // Held in an optional so the test can close the device at a chosen point. On an early return,
    // reverse destruction order still closes it before the engine goes.
    std::optional<Audio> device;
    device.emplace(false);
    Audio& audio = *device;
    // Asking for a device does not guarantee one: without it the Audio records instead, and the
    // mixer checks below would have nothing to count.
    if (audio.recording()) GTEST_SKIP() << "no audio device here";
    synth::Part tone;
    // Long enough that the tones are still sounding, in real time, when the channels are counted.
    tone.length = 2;
    int effect = audio.AddClip(synth::Render(synth::Recipe{"Tone", {tone}}));
    audio.AddClip(Clip("Empty", 0));
    audio.SetMusic(audio.AddClip(Clip("Theme", 2)));

    audio.PlayEffect(effect);
    audio.PlayEffect(effect);
    // Channel -1 asks SDL_mixer for the number of channels playing in all.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.PlayEffect(audio.ClipId("Empty"));
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Two tones and the theme; the clip without samples takes no channel.
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio.SetMusicMuted(true);
    // A volume of -1 only queries. Channel 0 is the one the music plays on.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio.SetMusicMuted(false);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

    audio.StopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Two tones, the empty clip and the theme: a play is recorded even when it takes no channel.
    EXPECT_EQ(audio.Played().size(), 4u);
    // Replacing a clip while it plays must not leave the mixer with a freed chunk.
    audio.PlayEffect(effect);
    audio.AddClip(synth::Render(synth::Recipe{"Tone", {tone}}));
    EXPECT_EQ(Mix_Playing(-1), 0);
    device.reset();
}

TEST(AudioDeviceTest, WithoutADriverTheGameRunsSilentWithOneWarning) {
    Engine engine;
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the text getenv points to. The pointer itself
    // is used later only to tell whether the variable was set.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Clear();
    {
        // Lives in its own block so that it is gone before the variable is restored for the tests
        // that follow.
        Audio audio(false);
        EXPECT_TRUE(audio.recording());
        EXPECT_EQ(CountWarnings(), 1);
        EXPECT_TRUE(Log::Contains("sound is off"));
        audio.SetMusic(audio.AddClip(Clip("Theme", 1)));
        audio.PlayMusic();
        EXPECT_TRUE(audio.IsMusicPlaying());
        EXPECT_EQ(audio.Played().size(), 1u);
    }
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, ARecipeClipIsRenderedOnlyWhenItsSamplesAreAskedFor) {
    int renders = 0;
    // The length is given beside the recipe, so the end of the music can be timed without making
    // any samples.
    int theme = audio.AddClip("Theme", 0.5, [&] {
        ++renders;
        return Clip("ignored", 0.5);
    });
    EXPECT_DOUBLE_EQ(audio.ClipDuration(theme), 0.5);
    EXPECT_FALSE(audio.IsClipRendered(theme));
    audio.SetMusic(theme);
    audio.PlayMusic();
    audio.PlayEffect(theme);
    EXPECT_EQ(audio.RenderWaiting(10), 0) << "a recording audio renders nothing in idle frames";
    ASSERT_TRUE(engine.RunUntil([&] { return !audio.IsMusicPlaying(); }, 1));
    EXPECT_NEAR(engine.time(), 0.5, step);
    EXPECT_EQ(renders, 0) << "recording needs only the length";
    // Asking for the clip itself needs its samples, so this is the call that runs the recipe.
    ASSERT_NE(audio.Clip(theme), nullptr);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(audio.Clip(theme)->name, "Theme") << "the clip keeps the name it was added under";
    EXPECT_EQ(renders, 1) << "rendered once";
    EXPECT_EQ(audio.Played().size(), 2u);
}

TEST(AudioDeviceTest, RecipeClipsRenderWhenFirstPlayedOrInIdleFramesAndOnlyTheThemeHeardIsHeld) {
    Engine engine;
    std::optional<Audio> device;
    device.emplace(false);
    Audio& audio = *device;
    if (audio.recording()) GTEST_SKIP() << "no audio device here";
    synth::Part tone;
    tone.length = 1;
    synth::Recipe recipe{"Tone", {tone}};
    // Captures the recipe by value, so every call renders the same sound. The first theme is
    // rendered twice below.
    auto render = [=] { return synth::Render(recipe); };
    const double length = synth::Duration(recipe);
    int first = audio.AddMusic("First", length, render);
    int second = audio.AddMusic("Second", length, render);
    int effect = audio.AddClip("Effect", length, render);
    int other = audio.AddClip("Other", length, render);
    EXPECT_FALSE(audio.IsClipRendered(first));
    audio.SetMusic(first);
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsClipRendered(first)) << "the theme to play is made at once";
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_DOUBLE_EQ(audio.Clip(first)->Duration(), length);

    // The argument caps how many clips are made in one call. The effect added first is made first,
    // and the next call finds only one left although it may make five.
    EXPECT_EQ(audio.RenderWaiting(1), 1);
    EXPECT_TRUE(audio.IsClipRendered(effect)) << "effects are made in idle frames";
    EXPECT_FALSE(audio.IsClipRendered(other));
    EXPECT_EQ(audio.RenderWaiting(5), 1);
    EXPECT_EQ(audio.RenderWaiting(5), 0) << "themes wait for their turn";
    EXPECT_FALSE(audio.IsClipRendered(second));
    audio.PlayEffect(other);
    // The theme on channel 0 and the effect; the second theme is still unrendered.
    EXPECT_EQ(Mix_Playing(-1), 2);

    audio.SetMusic(second);
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsClipRendered(second));
    EXPECT_FALSE(audio.IsClipRendered(first)) << "the theme no longer set gives its samples back";
    EXPECT_DOUBLE_EQ(audio.ClipDuration(first), length) << "and keeps its length";
    audio.SetMusic(first);
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsClipRendered(first)) << "made again when its turn comes";
    EXPECT_EQ(Mix_Playing(0), 1);
    device.reset();
}
