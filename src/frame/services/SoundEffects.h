#pragma once
// The game's sound effects, synthesised from recipes.
#include <vector>

#include "engine/audio.h"
#include "engine/synth.h"

// One recipe for every `Sounds` value but `None`, in the values' order, each named as the value's
// clip (SoundClipName). The game hands them to the audio, which renders each when it is needed.
std::vector<eng::synth::Recipe> SoundEffectRecipes();
// Every recipe rendered now.
std::vector<eng::PcmClip> SoundEffectClips();
