#pragma once
// The music themes, synthesised from their scores.
#include <vector>

#include "engine/audio.h"

// Rendered on the first call and kept for the rest of the process: the scores never change.
const std::vector<eng::PcmClip>& MusicThemeClips();
