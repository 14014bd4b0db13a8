/*
 * Runs one level from reset to finish and moves its state into and out of the saved record.
 * Reported events go to the target, and a reached target makes the level manager set up the next
 * level before the view is refreshed.
 */
#include "campaign/Level.h"

#include "campaign/LevelManager.h"
#include "frame/base/IHud.h"
#include "frame/services/SoundManager.h"
#include "localisation/LSM.h"

Level::Level(int num_, std::unique_ptr<ILevelSetup> levelSetup_, std::unique_ptr<ILevelTarget> target_,
             std::shared_ptr<SceneDialog> dialog_)
    : num(num_), levelSetup(std::move(levelSetup_)), target(std::move(target_)), dialog(std::move(dialog_)) {}

void Level::Reset() {
    isDialogShowed = false;
    target->Reset();
}

void Level::ProcessAction(LevelTargetActions action) {
    target->CheckTarget(action);
    // The flag is tested after every event, even one the target ignored, so a target already
    // marked as reached finishes the level on the next event.
    if (target->isReached) FinishLevel();
}

void Level::FinishLevel() {
    PlaySound(Sounds::NewLevel);
    if (LevelManager::Instance) LevelManager::Instance->SetupNextLevel();
    HudLink::UpdateView();
}

void Level::ShowDescription() {
    auto* levels = LevelManager::Instance;
    // The switch is read from the manager's current level, while the text shown is this object's
    // own.
    if (!levels || !levels->curLevel || !levels->curLevel->levelSetup->isNeedToShowTaskAfterDialog) return;
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_Task), GetDescription(), nullptr, true);
}

std::shared_ptr<lSavedLevel> Level::GetLevelForSave() {
    lSavedLevel_->Setup(isDialogShowed, levelSetup->isAvButtonRecipes, levelSetup->isAvButtonClock,
                        levelSetup->isNeedToAutoOpenDialog, num, target->isReached, target->GetTargetValues(),
                        target->savedVorlins);
    return lSavedLevel_;
}

void Level::Setup(const lSavedLevel& saved) {
    // A load runs no Reset: without this the target would keep counters of an earlier game.
    target->Reset();
    isDialogShowed = saved.isDialogShowed;
    target->isReached = saved.isTargetReached;
    levelSetup->isAvButtonClock = saved.isAvButtonClock;
    levelSetup->isAvButtonRecipes = saved.isAvButtonRecipes;
    target->SetupTargetValues(saved.targetValues);
    target->savedVorlins = saved.savedVorlins;
    // The record carries no find tables, so set-ups that fill theirs in this step need it on a
    // load as well.
    levelSetup->SetupMapFinds();
    levelSetup->SetupMapEvents();
    levelSetup->SetupQuest();
    levelSetup->SetupWeatherWishes();
}
