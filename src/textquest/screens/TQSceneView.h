#pragma once
// The quest page in the book: the interlude face for story pages and the act pane for choices,
// the latter made of details (title, name, description), parameters (the offered actions and the
// hero) and the result of the chosen action. Views keep no quest state beyond the quest last
// drawn, the chosen action and whether each pane takes taps.
#include "engine/object.h"
#include "engine/ui.h"
#include "textquest/screens/TQPageWidgets.h"
#include "textquest/TQQuest.h"

class SmoothlyShowControl;
class LangManagerViewLocalizator;
class TQSceneView;
class TQSceneViewAct;

// Fade in from transparent and switch on; fade out and switch off at the end of the fade.
void TQShowPane(SmoothlyShowControl* fade, eng::GameObject* pane);
void TQHidePane(SmoothlyShowControl* fade, eng::GameObject* pane);
// Sets a text whose rectangle grows downwards from its top edge.
void TQSetTopText(eng::Label* label, const std::string& text);

class TQInterludeView : public eng::Component, public ITQActionReceiver {
public:
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    eng::Label* title = nullptr;
    eng::Label* name = nullptr;
    eng::Label* description = nullptr;
    eng::Image* image = nullptr;
    TQActionsView* actions = nullptr;
    TQQuest* quest = nullptr;
    bool isActive = false;

    void Show(TQQuest& q);
    void Hide();
    void OnNextClick();
    void OnActionChosen(TQActionKinds) override { OnNextClick(); }
};

class TQSceneViewActDetails : public eng::Component {
public:
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    eng::Label* title = nullptr;
    eng::Label* name = nullptr;
    eng::Label* description = nullptr;
    TQSceneViewAct* main = nullptr;

    void Show(TQScene& scene);
    void Hide();
};

class TQSceneViewActPars : public eng::Component, public ITQActionReceiver {
public:
    TQPlayerParsView* attack = nullptr;
    TQPlayerParsView* health = nullptr;
    TQPlayerBagView* bag = nullptr;
    TQActionsView* actions = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    TQSceneViewAct* main = nullptr;
    eng::Label* vorlinName = nullptr;
    bool isActive = false;

    void Draw(TQQuest& quest);
    void Show();
    void Hide();
    // Taken only while the pane is armed, so a second tap during a result does nothing.
    void OnActionChosen(TQActionKinds action) override;
};

class TQSceneViewActRes : public eng::Component {
public:
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    eng::Label* res = nullptr;
    TQSceneViewAct* main = nullptr;
    bool isActive = false;

    void Show(const std::string& text);
    void Hide();
    void OnNextClick();
};

class TQSceneViewAct : public eng::Component {
public:
    TQSceneView* scene = nullptr;
    TQSceneViewActPars* pars = nullptr;
    TQSceneViewActRes* res = nullptr;
    TQSceneViewActDetails* details = nullptr;
    TQActionKinds selectedAction = TQActionKinds::end;

    void ShowActScene(TQQuest& quest);
    void ShowPars(TQQuest& quest);
    void ShowRes(TQActionKinds action);
    // The chosen action goes to the scene; the choice is offered again while the quest runs.
    void ProcessAction();
    // Switched off at once.
    void Hide();
};

class TQSceneView : public eng::Component, public ITQQuestView {
public:
    TQInterludeView* interlude = nullptr;
    TQSceneViewAct* actScene = nullptr;
    LangManagerViewLocalizator* localizator = nullptr;
    // The quest last drawn.
    TQQuest* quest = nullptr;

    void Initialize();
    // Nothing while the quest is stopped.
    void UpdateView(TQQuest& q) override;
    void UpdateActPars(TQQuest& q) override;
    void ProcessAction(TQActionKinds action);
};
