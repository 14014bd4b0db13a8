#pragma once
// The difficulty: three fixed presets, the one selected now, and the turn-check option. Nothing
// copies a preset's values; every reader asks `difLevel` when it needs one.
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "frame/base/DifKinds.h"
#include "frame/base/IDifLevel.h"
#include "frame/base/IManager.h"
#include "save/lDiddiculty.h"

class DifficultyLevelDialog;

inline constexpr const char* kDifficultyDialogTemplate = "Dialogs/DifficultyLevelDialog";

struct DifOptions {
    // Ask before ending a turn while a Vorlin could still act.
    bool isCheckVorlinsTurns = true;
};

class DifficultManager : public ManagerInstance<DifficultManager> {
public:
    // Easy, with the turn check on: the state of a fresh start.
    void Initialize() override;
    // Makes the preset the selected one and refreshes every enemy's and den's view.
    void Select(DifKinds kind);
    // Easy for 0, Hard for 2, Norm for any other number.
    void SelectDif(int kind);
    std::shared_ptr<lDiddiculty> GetSaveStructure();
    // A missing record changes nothing.
    void Setup(const std::shared_ptr<lDiddiculty>& saved);

    // The open dialog, or a new one made from its template under `parent`.
    // The dialog and its close are the screens' (frame/ui/DifficultManagerDialog.cpp).
    DifficultyLevelDialog* GetDialog(eng::GameObject* parent);
    // The selected preset, for every reader of a tuning value. With no manager (a model run on
    // its own) it is the fresh start's Easy, and the missing manager is logged once.
    static const IDifLevel& Selected();
    void CloseDialog();

    DifOptions options;
    // The selected preset; always one of the three below.
    const IDifLevel* difLevel = &lEasy;
    // Its kind.
    DifKinds current = DifKinds::Easy;
    // The turn check, as `options.isCheckVorlinsTurns`.
    bool& isCheckVorlinsTurns = options.isCheckVorlinsTurns;

    const DifLevelEasy lEasy;
    const DifLevelNorm lNorm;
    const DifLevelHard lHard;
    eng::Handle<DifficultyLevelDialog> dialog;
    // The object template of the difficulty dialog (set on the scene).
    std::string dialogPath = kDifficultyDialogTemplate;

private:
    std::shared_ptr<lDiddiculty> lDiddiculty_ = std::make_shared<lDiddiculty>();
};
