#pragma once
// Sound effects and music. Every noise of the game is a `Sounds` value played through here; one
// switch silences effects and mutes the music together, and travels in the saved game.
#include "engine/handle.h"
#include "frame/base/IManager.h"
#include "frame/services/MainThemeProcessor.h"
#include "frame/services/SoundAssets.h"
#include "frame/base/Sounds.h"

struct lGameState;

class SoundManager : public ManagerInstance<SoundManager> {
public:
    void Initialize() override;

    // Once on the one effect output, so effects overlap; nothing for `None` or while sound is off.
    void Play(Sounds sound);
    // The same after `delay` seconds, unless the sound switch is turned meanwhile.
    void Play(Sounds sound, float delay);
    // Sound on or off; mutes or unmutes the music and drops every delayed effect still waiting.
    void SwitchSound(bool on);
    // Sound on and a theme started: the game when no saved game was applied.
    void PlayOnDefault();
    void LoadFromSavedData(const lGameState& data);

    bool isSound = true;
    eng::Handle<SoundAssets> soundAssets;
    eng::Handle<MainThemeProcessor> mainTheme;

    // The manager's object with its effects and its music player (a child), under `parent`;
    // the clips are registered with the engine's audio.
    static SoundManager* Build(eng::GameObject* parent);
};

// Plays `sound` when the sound manager is there (windows that can exist without it, in tests).
inline void PlaySound(Sounds sound) {
    if (SoundManager::Instance) SoundManager::Instance->Play(sound);
}
