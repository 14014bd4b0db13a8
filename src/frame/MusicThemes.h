#pragma once
// The music themes, synthesised once at start-up.
#include <vector>

#include "engine/audio.h"

std::vector<eng::PcmClip> MakeMusicThemes();
