#pragma once
// The scene-dialog window: plays one dialog a line per tap on alternating sides, runs each
// line's command at the first of its delay, its side's next line and the close, and hands the
// game back when the lines run out. Made by `DialogManager` for each showing and destroyed when
// its closing fade ends.
#include <memory>
#include <string>

#include "campaign/SceneDialog.h"
#include "campaign/SceneDialogAssets.h"
#include "campaign/screens/SceneDialogPartyView.h"
#include "engine/handle.h"
#include "engine/object.h"

class SmoothlyShowControl;
namespace eng {
class Scene;
}

class SceneDialogView : public eng::Component {
public:
    SceneDialogPartyView partyLeft{*this, "Left"};
    SceneDialogPartyView partyRight{*this, "Right"};
    // Fades the whole window; without one the window opens and closes at once.
    eng::Handle<SmoothlyShowControl> smoothlyShowControl;
    SceneDialogAssets assets;
    // The next line goes to the right side.
    bool isEven = false;
    std::shared_ptr<SceneDialog> dialog;
    bool isClosing = false;

    void Initialize();
    // The game enters the dialog state, the dialog starts from its first line.
    void Show(std::shared_ptr<SceneDialog> dialog);
    // The tap: the next line, or the close after the last one.
    void ShowNextMessage();
    // Runs once: pending commands run, the fade-out starts and the game is handed back at once.
    void Close();
    // The end of the fade-out: the window goes.
    void Hide();
    void Reset();
    const std::string* GetPartySprite(SceneDialogPartyKinds kind, SceneDialogEmotions emotion) const {
        return assets.GetPartySprite(kind, emotion);
    }
    bool IsActiveDialog() const;

    void OnDestroy() override;

    // The window's object template (registered as `kSceneDialogTemplate`).
    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);

private:
    bool isHidden_ = false;
};
