#pragma once
// The two scenes of the game, built in code: the first screen (graphics quality) and the game
// scene with its managers, screens and HUD.
#include "engine/scene.h"

// The first screen with its three quality buttons.
void BuildPreLoadScene(eng::Scene& scene);
// The game scene, built hidden; ShowGameScene switches it on.
void BuildGameScene(eng::Scene& scene);
void ShowGameScene(eng::Scene& scene);
