#pragma once
// The background music: a pool of themes, one after another in random order for the whole run.
#include <vector>

#include "engine/object.h"

class MainThemeProcessor : public eng::Component {
public:
    // The themes' clip ids, as registered with the audio; set on the scene.
    std::vector<int> mainThemes;

    // Mutes the music (false) or lets it be heard (true); the theme goes on playing either way.
    void SwitchSound(bool on);
    // With sound on and nothing playing: a random theme from its beginning. The first call
    // starts the chain; until then (the start-up, before the saved game says whether sound is
    // on) no theme plays.
    void PlayMainTheme();
    int GetRandomTheme() const;
    void Play(int clip);

    // A theme that has ended is followed by the next in the following frame, once started.
    void Update(float dt) override;

private:
    bool started_ = false;
};
