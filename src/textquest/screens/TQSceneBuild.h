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

// How tall the page lets its growing texts become (canvas units): a description on the left page
// down to its foot, the interlude's and a result's on the right page down to the Next control.
inline constexpr float kTQDetailsTextHeight = 480;
inline constexpr float kTQInterludeTextHeight = 420;
inline constexpr float kTQResultTextHeight = 452;

// The book on its desk, built hidden.
TQScreen* BuildTextQuestScreen(eng::GameObject* canvas);
// The page: interlude face, details, parameters and result panes.
eng::GameObject* MakeQuestPageTemplate(eng::Scene& scene, eng::GameObject* parent);
// The effect (over the HUD, so built after it) and the controller, given to the manager.
void BuildTextQuestLinks(eng::GameObject* canvas, TQManager* manager);
