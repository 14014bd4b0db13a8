#pragma once
// The HUD's badges are the game's one attention badge.
#include "village/screens/AttentionMarkerView.h"
