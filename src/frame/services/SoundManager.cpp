#include "frame/services/SoundManager.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "frame/services/MusicThemes.h"
#include "frame/services/SoundEffects.h"
#include "save/lGameState.h"

namespace {

eng::Routine PlayLater(int clip, float delay) {
    co_await eng::Wait(delay);
    // The switch is not asked again: turning it ends this routine instead.
    eng::Engine::Current().audio().PlayEffect(clip);
}

}  // namespace

void SoundManager::Initialize() {
    isSound = true;
    BecomeInstance();
    // The effects go out through the engine's one effect output.
    if (soundAssets) soundAssets->Initialize();
    isloaded = true;
}

void SoundManager::Play(Sounds sound) {
    if (sound == Sounds::None || !isSound || !soundAssets) return;
    int clip = soundAssets->GetClip(sound);
    if (clip >= 0) eng::Engine::Current().audio().PlayEffect(clip);
}

void SoundManager::Play(Sounds sound, float delay) {
    if (sound == Sounds::None || !isSound || !soundAssets) return;
    int clip = soundAssets->GetClip(sound);
    if (clip >= 0) StartRoutine("PlayDelayed", PlayLater(clip, delay));
}

void SoundManager::SwitchSound(bool on) {
    isSound = on;
    if (mainTheme) mainTheme->SwitchSound(on);
    StopAllRoutines();
}

void SoundManager::PlayOnDefault() {
    SwitchSound(true);
    if (mainTheme) mainTheme->PlayMainTheme();
}

void SoundManager::LoadFromSavedData(const lGameState& data) {
    SwitchSound(data.isSound);
    if (mainTheme) mainTheme->PlayMainTheme();
}

SoundManager* SoundManager::Build(eng::GameObject* parent) {
    auto& audio = eng::Engine::Current().audio();
    eng::GameObject* o = parent->CreateChild("SoundManager");
    auto* manager = o->AddComponent<SoundManager>();
    auto* assets = o->AddComponent<SoundAssets>();
    // Registered as recipes: the audio renders each clip when it is first played on a device (the
    // effects also in idle frames), and holds only the theme being heard.
    auto render = [](eng::synth::Recipe recipe) {
        return [r = std::move(recipe)] { return eng::synth::Render(r); };
    };
    for (eng::synth::Recipe& r : SoundEffectRecipes()) {
        std::string name = r.name;
        double duration = eng::synth::Duration(r);
        assets->clips[name] = audio.AddClip(name, duration, render(std::move(r)));
    }
    manager->soundAssets = assets;
    auto* theme = o->CreateChild("MainTheme")->AddComponent<MainThemeProcessor>();
    for (eng::synth::Recipe& r : MusicThemeRecipes()) {
        std::string name = r.name;
        double duration = eng::synth::Duration(r);
        theme->mainThemes.push_back(audio.AddMusic(name, duration, render(std::move(r))));
    }
    manager->mainTheme = theme;
    return manager;
}
