#include "frame/services/MainThemeProcessor.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "frame/services/SoundManager.h"

void MainThemeProcessor::SwitchSound(bool on) { eng::Engine::Current().audio().SetMusicMuted(!on); }

void MainThemeProcessor::PlayMainTheme() {
    started_ = true;
    // Before the sound manager is set up, and with no themes, the music simply stays silent.
    SoundManager* sound = SoundManager::Instance;
    if (!sound || !sound->isSound || mainThemes.empty()) return;
    if (eng::Engine::Current().audio().IsMusicPlaying()) return;
    Play(mainThemes[static_cast<size_t>(GetRandomTheme())]);
}

// Cosmetic: the draw never touches the game's own random numbers. The same theme may come twice.
int MainThemeProcessor::GetRandomTheme() const {
    return eng::Engine::Current().looksRandom().Range(0, static_cast<int>(mainThemes.size()));
}

void MainThemeProcessor::Play(int clip) {
    auto& audio = eng::Engine::Current().audio();
    audio.SetMusic(clip);
    audio.PlayMusic();
}

void MainThemeProcessor::Update(float) {
    if (started_) PlayMainTheme();
}
