#pragma once
// Refills the saved game's record tree from every manager, before each write.

struct lGameState;

void GatherGameState(lGameState& state);
