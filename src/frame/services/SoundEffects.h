#pragma once
// The game's sound effects, synthesised from recipes.
#include <vector>

#include "engine/audio.h"

// One clip for every `Sounds` value but `None`, each named as the value's clip (SoundClipName).
// Rendered on the first call and kept for the rest of the process: the recipes never change.
const std::vector<eng::PcmClip>& SoundEffectClips();
