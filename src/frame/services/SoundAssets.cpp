/*
 * Rebuilds the sound-to-clip table by clip name; a sound without a clip gets no entry, so GetClip
 * answers -1 for it.
 */
#include "frame/services/SoundAssets.h"

void SoundAssets::Initialize() {
    sounds.clear();
    for (int n = 0; n < kSoundsCount; ++n) {
        auto sound = static_cast<Sounds>(n);
        auto it = clips.find(std::string(SoundClipName(sound)));
        if (it != clips.end()) sounds[sound] = it->second;
    }
}

int SoundAssets::GetClip(Sounds sound) const {
    auto it = sounds.find(sound);
    return it == sounds.end() ? -1 : it->second;
}
