#pragma once
// The music themes, synthesised from their scores.
#include <vector>

#include "engine/synth.h"

// The themes' recipes, in the order of the pool; rendering one takes a few tens of milliseconds
// and several megabytes, so the audio renders each when it is first needed.
std::vector<eng::synth::Recipe> MusicThemeRecipes();
