#pragma once
// Builds the game into a running engine; shared by the program, the scripted runner and tests.
#include "engine/engine.h"

namespace vorlins {

// Registers the object templates and builds the first scene.
void BuildGame(eng::Engine& engine);

}  // namespace vorlins
