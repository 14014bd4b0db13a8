#pragma once
// One effect clip for every sound but `None`, and the lookup from a sound to its clip.
#include <string>
#include <unordered_map>

#include "engine/object.h"
#include "frame/base/Sounds.h"

class SoundAssets : public eng::Component {
public:
    // The clips by their field names (SoundClipName), as registered with the audio; set on the scene.
    std::unordered_map<std::string, int> clips;
    // Built by Initialize: the clip of each sound.
    std::unordered_map<Sounds, int> sounds;

    void Initialize();
    // The audio's clip id of `sound`; -1 for `None` or a clip the scene lacks.
    int GetClip(Sounds sound) const;
};
