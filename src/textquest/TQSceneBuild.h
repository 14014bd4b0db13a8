#pragma once
// Builders of the text quest's scene objects: the screen with its book, the page template, the
// book effect over everything, and the controller between the quest and its page.
#include "engine/object.h"

namespace eng {
class Scene;
}
class TQManager;
class TQScreen;

inline constexpr const char* kTQPageTemplate = "TextQuest/QuestPage";

// The book on its desk, built hidden.
TQScreen* BuildTextQuestScreen(eng::GameObject* canvas);
// The page: interlude face, details, parameters and result panes.
eng::GameObject* MakeQuestPageTemplate(eng::Scene& scene, eng::GameObject* parent);
// The effect (over the HUD, so built after it) and the controller, given to the manager.
void BuildTextQuestLinks(eng::GameObject* canvas, TQManager* manager);
