#pragma once
// Sound effects and music. The music is a pool of themes played one after another for the
// whole run; the sound switch silences effects and mutes the music.
#include <vector>

#include "frame/IManager.h"
#include "save/lGameState.h"

class SoundManager : public ManagerInstance<SoundManager> {
public:
    void Initialize() override;
    // Starts the chain of themes when none is playing, and keeps it going.
    void Update(float dt) override;

    bool isSound = true;
    // Sound on and a music theme started.
    void PlayOnDefault();
    void SwitchSound(bool on);
    void LoadFromSavedData(const lGameState& data);

private:
    void PlayNextTheme();
    std::vector<int> themes_;
    int lastTheme_ = -1;
    bool musicStarted_ = false;
};
