#pragma once
// A small scene that shows what the engine does: pictures from SVG, Latin and Cyrillic text, a
// button with a synthesised sound and a fade. `vorlins --demo` opens it.
#include "engine/engine.h"

namespace vorlins {

void BuildDemoScene(eng::Engine& engine);

}  // namespace vorlins
