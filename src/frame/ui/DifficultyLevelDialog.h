#pragma once
// The difficulty dialog. In new-game mode its confirmation starts the game; in settings mode it
// only changes the preset and the option. Either way a choice takes effect at once. It is made
// from its template when opened and destroyed when closed.
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "frame/ui/DifficultyLevelChanger.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "localisation/LangManagerViewLocalizator.h"

class DifficultyLevelDialog : public eng::Component {
public:
    // Presses left on the hidden repair control.
    int tillFix = 5;
    eng::Handle<SmoothlyShowControl> smoothlyShowControl;
    eng::Handle<LangManagerViewLocalizator> localizator;
    eng::Handle<DifficultyLevelChanger> buttonCasual;
    eng::Handle<DifficultyLevelChanger> buttonNormal;
    eng::Handle<DifficultyLevelChanger> buttonHard;
    eng::Handle<DifficultyLevelOption> optionCheckVorlinOnTurn;
    eng::Handle<eng::Label> levelDescr;
    eng::Handle<eng::GameObject> options;
    eng::Handle<eng::GameObject> buttonConfirm;
    bool isNewGame = false;
    bool confirmStartNewGame = false;
    std::function<void()> AfterClose;

    void Initialize();
    void Setup(bool newGame, std::function<void()> afterClose);
    void Show();
    void UpdateView();

    // The controls.
    void SwitchCasual();
    void SwitchNormal();
    void SwitchHard();
    void SwitchCheckVorlinOnTurn();
    void StartGame();
    void Close();
    void Hide();
    // Hidden: five presses run the current level's repair step.
    void FixLevel();
    // Hidden: writes the game as plain XML.
    void SaveSimple();

    // The object template of the dialog.
    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};
