// Sound effects, their delayed form, the sound switch and the chain of music themes, read back from
// what the recording audio heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio.h"
#include "frame/flow/GameManager.h"
#include "frame/services/SoundEffects.h"
#include "frame/services/SoundManager.h"
#include "support/GameFixture.h"

namespace {

// Clears the list of plays after reaching the menu, so a test sees only the sounds it causes and
// themes that start later. The theme already playing is not in the list.
class Sound : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToMainMenu();
        sound = SoundManager::Instance;
        engine->audio().ClearPlayed();
    }
    // The effects heard since the last clear, in order.
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        for (const auto& p : engine->audio().Played())
            if (!p.music) out.push_back(p.clip);
        return out;
    }
    // Belongs to the launch made in SetUp. Tests that launch again go through
    // SoundManager::Instance afterwards.
    SoundManager* sound = nullptr;
};

TEST(SoundEffects, EveryValueButNoneHasAShortClipOfItsOwn) {
    const auto& clips = SoundEffectClips();
    ASSERT_EQ(clips.size(), 69u);
    std::set<std::string> names;
    // Holds whole waveforms: two clips with identical samples collapse into one entry, and the set
    // ends up smaller than the list.
    std::set<std::vector<int16_t>> shapes;
    for (const auto& clip : clips) {
        EXPECT_GT(clip.Duration(), 0.01) << clip.name;
        EXPECT_LT(clip.Duration(), 1.5) << clip.name << ": effects stay short";
        int peak = 0;
        // The loudest sample of either sign. 4000 is about an eighth of the 16-bit range.
        for (int16_t v : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 4000) << clip.name << " is heard";
        names.insert(clip.name);
        shapes.insert(clip.samples);
    }
    EXPECT_EQ(shapes.size(), clips.size()) << "no two effects sound the same";
    for (int n = 0; n < kSoundsCount; ++n) {
        auto s = static_cast<Sounds>(n);
        // Every effect's name must be among the clips, while the name given for None must not be.
        EXPECT_EQ(names.count(std::string(SoundClipName(s))), s == Sounds::None ? 0u : 1u) << n;
    }
    // Clip names that can't be derived from the enumerators' spelling, pinned one by one.
    EXPECT_EQ(SoundClipName(Sounds::BagCLose), "BagClose");
    EXPECT_EQ(SoundClipName(Sounds::TQOpen), "tqOpen");
    EXPECT_EQ(SoundClipName(Sounds::TrollPressPrincess), "TrollVoicePressPrincess");
    // None sits at 68 with an effect after it at 69, so it is not the end marker. Values 0 to 69
    // without None make the 69 clips counted above.
    EXPECT_EQ(static_cast<int>(Sounds::None), 68);
    EXPECT_EQ(static_cast<int>(Sounds::TrollPressPrincess), 69);
}

TEST_F(Sound, EffectsPlayAtOnceAndOverlapNothingForNoneOrWhileOff) {
    sound->Play(Sounds::ButtonClick);
    sound->Play(Sounds::FightBoom);
    sound->Play(Sounds::TrollStep);
    sound->Play(Sounds::None);
    sound->Play(Sounds::None, 0.5f);
    EXPECT_FALSE(sound->IsRoutineRunning("PlayDelayed")) << "None starts no routine";
    EXPECT_EQ(Effects(), (std::vector<std::string>{"ButtonClick", "FightBoom", "TrollStep"}));
    // No frame has run since the calls, so the times are equal exactly and need no tolerance.
    for (const auto& p : engine->audio().Played()) EXPECT_EQ(p.time, engine->time()) << "all in the same frame";

    sound->SwitchSound(false);
    sound->Play(Sounds::ButtonClick);
    sound->Play(Sounds::BookOpen, 0.5f);
    EXPECT_FALSE(sound->IsRoutineRunning("PlayDelayed"));
    sound->SwitchSound(true);
    // One second is past the 0.5 s delay asked for while the sound was off, so a request merely
    // held back would have been heard by now. The three effects are the ones from before the
    // switch.
    engine->RunFor(1);
    EXPECT_EQ(Effects().size(), 3u) << "nothing asked while off is heard later";
}

TEST_F(Sound, ADelayedEffectIsDroppedWhenTheSwitchTurnsBeforeItsTime) {
    struct Case {
        const char* what;
        std::vector<bool> switches;  // turned after one second, in this order
        int heard;
    };
    // The effect is due at 2 s, the switch turns at 1 s and listening ends at 2.5 s. Any call of
    // SwitchSound in between drops it, even one that sets the state it already has, as the last
    // case shows.
    for (const Case& c : {Case{"left alone", {}, 1}, Case{"off", {false}, 0}, Case{"off and on again", {false, true}, 0},
                          Case{"on while on", {true}, 0}}) {
        engine->audio().ClearPlayed();
        double start = engine->time();
        sound->Play(Sounds::TrollAttackBow, 2.f);
        engine->RunFor(1);
        for (bool on : c.switches) sound->SwitchSound(on);
        engine->RunFor(1.5);
        auto heard = Effects();
        EXPECT_EQ(static_cast<int>(heard.size()), c.heard) << c.what;
        if (c.heard) {
            EXPECT_NEAR(engine->audio().Played().back().time - start, 2.0, 0.02) << c.what;
        }
        // The "off" case leaves the sound off, which would silence the case after it.
        sound->SwitchSound(true);
    }
}

TEST_F(Sound, ThemesFollowEachOtherTheFrameAfterOneEnds) {
    auto& audio = engine->audio();
    std::vector<std::pair<double, std::string>> themes;
    // One frame's length. A start can only fall on a frame, so the gaps below are allowed two of
    // them.
    double step = engine->options().fixedStep;
    // Long enough for several themes.
    for (int i = 0; i < 5; ++i) {
        int now = audio.music();
        ASSERT_TRUE(audio.IsMusicPlaying());
        ASSERT_GT(audio.ClipDuration(now), 0);
        EXPECT_FALSE(audio.IsClipRendered(now)) << "a recording audio renders no music";
        // A theme's duration plus a second is enough however much of it has already played. The
        // list was emptied before, so a music entry at its end is a new start.
        ASSERT_TRUE(engine->RunUntil([&] { return !audio.Played().empty() && audio.Played().back().music; }, audio.ClipDuration(now) + 1))
            << "no new theme after the one playing ended";
        const auto& p = audio.Played().back();
        themes.emplace_back(p.time, p.clip);
        audio.ClearPlayed();
    }
    for (size_t i = 1; i < themes.size(); ++i) {
        // Only gaps between recorded starts are measured. The theme playing when the test begins
        // has no recorded start, so its length is not compared.
        double previous = audio.ClipDuration(audio.ClipId(themes[i - 1].second));
        EXPECT_NEAR(themes[i].first - themes[i - 1].first, previous, 2 * step) << "no pause between themes";
    }
    std::set<std::string> distinct;
    for (auto& t : themes) distinct.insert(t.second);
    // Themes may repeat, so five starts need only show two different names.
    EXPECT_GE(distinct.size(), 2u) << "the themes are drawn from the pool";
}

TEST_F(Sound, TheSwitchMutesTheThemeAndNoNewOneStartsUntilSoundIsBack) {
    auto& audio = engine->audio();
    sound->SwitchSound(false);
    EXPECT_TRUE(audio.musicMuted());
    EXPECT_TRUE(audio.IsMusicPlaying()) << "the theme goes on, unheard";
    // The muted theme keeps running, so its full length plus a second is sure to pass its end.
    engine->RunFor(audio.ClipDuration(audio.music()) + 1);
    EXPECT_FALSE(audio.IsMusicPlaying()) << "no new theme while sound is off";
    // Emptied here so that the single entry expected below is the theme started by switching the
    // sound back on.
    audio.ClearPlayed();
    sound->SwitchSound(true);
    EXPECT_FALSE(audio.musicMuted());
    engine->Step();
    EXPECT_TRUE(audio.IsMusicPlaying()) << "a new theme at once";
    ASSERT_EQ(audio.Played().size(), 1u);
    EXPECT_TRUE(audio.Played()[0].music);
}

TEST_F(Sound, AGameSavedWithSoundOffLoadsMuted) {
    StartNewGameFromMenu();
    sound->SwitchSound(false);
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    ASSERT_TRUE(GameManager::Instance->isActiveGame);
    EXPECT_FALSE(SoundManager::Instance->isSound);
    EXPECT_TRUE(engine->audio().musicMuted());
    engine->audio().ClearPlayed();
    // The load itself must have turned effects off too, not only muted the music; nothing in this
    // run has touched the switch.
    SoundManager::Instance->Play(Sounds::ButtonClick);
    EXPECT_EQ(PlaysOf("ButtonClick"), 0);
}

TEST_F(Sound, WithSoundOffInTheSavedGameNoThemeStartsUntilSoundIsTurnedOn) {
    StartNewGameFromMenu();
    sound->SwitchSound(false);
    GameManager::Instance->Save();
    Launch();  // records its plays from the first frame
    StartToMainMenu();
    engine->RunFor(2);
    // Covers the whole run from launch: no theme may start even briefly before the saved setting
    // is loaded.
    for (const auto& p : engine->audio().Played()) EXPECT_FALSE(p.music) << p.clip << " played";
    EXPECT_FALSE(engine->audio().IsMusicPlaying());
    SoundManager::Instance->SwitchSound(true);
    engine->Step();
    EXPECT_TRUE(engine->audio().IsMusicPlaying()) << "the theme comes with the sound";
}

}  // namespace
