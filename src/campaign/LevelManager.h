#pragma once
// The campaign's manager: the table of 34 levels, the level being played, and the one entry
// point through which gameplay reports what happened. A reached target moves the campaign on
// within the report. It also runs the step that follows a level's scene dialog.
#include <functional>
#include <memory>

#include "campaign/Level.h"
#include "campaign/LevelDictionary.h"
#include "campaign/kinds/LevelTargetActions.h"
#include "engine/routine.h"
#include "frame/base/ICurrentLevel.h"
#include "frame/base/IManager.h"
#include "save/lSavedLevel.h"

struct lGameState;

class LevelManager : public ManagerInstance<LevelManager>, public ICurrentLevel {
public:
    static constexpr int kLevelCount = 34;

    // Builds the table once per run (after `DialogManager`, whose scenario holds the dialogs);
    // every later call starts the levels afresh as `ResetLevels` does.
    void Initialize() override;
    // No current level, no pending after-dialog step, every level back to the switches it was
    // made with: what a new game and each load attempt start from.
    void ResetLevels();

    // Empty until a game is started or loaded.
    std::shared_ptr<Level> curLevel;
    std::unique_ptr<LevelDictionary> dictionary;

    const ILevelRules* Rules() const override { return curLevel.get(); }
    void ProcessAction(LevelTargetActions action) override;
    // Hears every report as it arrives, before the level does; empty unless someone listens (the
    // tests do).
    std::function<void(LevelTargetActions)> listener;
    // Nothing outside the table.
    void SetupLevel(int num);
    void SetupNextLevel();
    // Throws for a missing record or a level outside the table: the file is damaged.
    void Setup(const lGameState& data);
    std::shared_ptr<lSavedLevel> GetLevelForSave();
    void GenerateFinds();
    void CheckAfterLoad();
    std::shared_ptr<SceneDialog> GetCurrentDialog() const { return curLevel ? curLevel->dialog : nullptr; }
    // The current level's dialog exists and has not been shown.
    // The current level's dialog has been shown; false with no level current.
    static bool IsCurrentDialogShowed() { return Instance && Instance->curLevel && Instance->curLevel->isDialogShowed; }
    bool IsNewTask() const { return curLevel && curLevel->dialog && !curLevel->isDialogShowed; }
    bool IsAvBookOfRecipes() const override { return curLevel && curLevel->IsAvButtonRecipes(); }
    bool IsAvClock() const { return curLevel && curLevel->IsAvButtonClock(); }
    // A level is current, it has a dialog, its set-up asks for the dialog to open by itself, and
    // the dialog has not been shown yet.
    bool IsNeedToAutoOpenDialog() const { return curLevel && curLevel->dialog && curLevel->IsNeedToAutoOpenDialog(); }
    void SwitchClock(bool on);
    void SwitchBook(bool on);
    // After the scene dialog closed: the dialog counts as shown, the quest book or the task
    // message, and one second later the level's after-dialog step, saved as soon as it has run.
    void AfterDialogShowed() override;
    // From a dialog's close until its level's after-dialog step has run, while that level is
    // current. A file written in that time would hold the close without what the step places, and
    // a load never runs the step: nothing is saved in between.
    bool IsAfterDialogStepWaiting() const override;
    // The waiting step run now rather than at the end of its second, then the game saved; false
    // (and nothing done) when no step waits. A save asked for within the second comes here first.
    bool RunWaitingAfterDialogStep();

private:
    void SetupLevel(const std::shared_ptr<Level>& level);
    void ShowTask();
    // The level whose dialog closed, until its after-dialog step has run or been dropped.
    std::weak_ptr<Level> afterDialogLevel;
    // Runs the waiting after-dialog step one second later, unless it ran early or another level
    // is current by then.
    eng::Routine CreateEnemiesAfterDialogCor();
};
