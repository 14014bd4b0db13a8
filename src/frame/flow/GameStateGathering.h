#pragma once
// Refills the saved game's record tree from every manager, before each write.
#include "save/lGameState.h"

void GatherGameState(lGameState& state);
