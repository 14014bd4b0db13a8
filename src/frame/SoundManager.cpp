/*
 * Turns the rendered themes into audio clips and keeps one of them playing at a time. Initialize
 * stores the clip numbers, PlayOnDefault or LoadFromSavedData starts the first theme, and Update
 * starts another whenever the music has stopped.
 */
#include "frame/SoundManager.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "frame/MusicThemes.h"

void SoundManager::Initialize() {
    isSound = true;
    BecomeInstance();
    auto& audio = eng::Engine::Current().audio();
    // Cleared first, so a second Initialize does not list the themes twice.
    themes_.clear();
    for (auto& clip : MakeMusicThemes()) themes_.push_back(audio.AddClip(std::move(clip)));
    isloaded = true;
}

void SoundManager::PlayOnDefault() {
    SwitchSound(true);
    if (!musicStarted_) PlayNextTheme();
}

void SoundManager::SwitchSound(bool on) {
    isSound = on;
    auto& audio = eng::Engine::Current().audio();
    audio.SetMusicMuted(!on);
    if (!on) audio.StopAllEffects();
}

void SoundManager::LoadFromSavedData(const lGameState& data) {
    SwitchSound(data.isSound);
    if (isSound && !musicStarted_) PlayNextTheme();
}

void SoundManager::PlayNextTheme() {
    // With no themes musicStarted_ stays false, so Update keeps idle.
    if (themes_.empty()) return;
    auto& audio = eng::Engine::Current().audio();
    // A random theme, never the same one twice in a row; the draw is cosmetic.
    int pick = eng::Engine::Current().looksRandom().Range(0, static_cast<int>(themes_.size()));
    // Steps to the next theme, wrapping at the end: with three themes and 2 played last, a draw of
    // 2 becomes 0.
    if (themes_.size() > 1 && pick == lastTheme_) pick = (pick + 1) % static_cast<int>(themes_.size());
    lastTheme_ = pick;
    audio.SetMusic(themes_[pick]);
    audio.PlayMusic();
    musicStarted_ = true;
}

void SoundManager::Update(float) {
    if (musicStarted_ && !eng::Engine::Current().audio().IsMusicPlaying()) PlayNextTheme();
}
