#pragma once
// Hosts the story's scene dialogs: the scenario and the speakers, the dialog window made for each
// showing and destroyed after it, and the fixed sequence that follows the end of a dialog.
#include <memory>
#include <string>

#include "campaign/SceneDialogParty.h"
#include "campaign/SceneDialogScenario.h"
#include "frame/base/IManager.h"

namespace eng {
class GameObject;
}
class SceneDialogView;

inline constexpr const char* kSceneDialogTemplate = "UI/SceneDialog";

class DialogManager : public ManagerInstance<DialogManager> {
public:
    // Builds the scenario, then the speakers, once per run; it runs before the level manager's,
    // whose table takes each level's dialog from here.
    void Initialize() override;

    std::string dialogPrefabPath = kSceneDialogTemplate;
    std::unique_ptr<SceneDialogScenario> scenario;
    std::unique_ptr<SceneDialogPartyDictionary> partyDictionary;
    // A dialog window exists, also during its closing fade.
    bool isActiveDialog = false;

    // nullptr past the scenario's end.
    std::shared_ptr<SceneDialog> GetDialog(int num) const { return scenario ? scenario->GetDialog(num) : nullptr; }
    const SceneDialogParty* GetParty(SceneDialogPartyKinds kind) const {
        return partyDictionary ? partyDictionary->GetParty(kind) : nullptr;
    }
    // A new window under `parent`, initialised; nullptr (and no active dialog) when the template
    // cannot be made.
    // The window's making and end are the screens' (frame/ui/DialogManagerScreen.cpp).
    SceneDialogView* GetDialogScreen(eng::GameObject* parent);
    void DestroyDiaogScreen(eng::GameObject* go);
    // The window began to close: back to the player's turn, the level's after-dialog step, a save.
    void OnFinishDialog();
};
