#include "campaign/LevelManager.h"

#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "enemies/EnemiesWalkersManager.h"
#include "map/MapManager.h"
#include "units/WalkersManager.h"
#include "frame/base/IHud.h"
#include "frame/base/ITurnFlow.h"
#include "frame/services/DialogManager.h"
#include "textquest/TQManager.h"

namespace {

constexpr const char* kAfterDialogRoutine = "CreateEnemiesAfterDialogCor";

}  // namespace

#include "save/lGameState.h"

void LevelManager::Initialize() {
    BecomeInstance();
    CurrentLevel::Register(eng::Handle<ICurrentLevel>(this, *this));
    if (!dictionary) {
        const SceneDialogScenario* scenario = DialogManager::Instance ? DialogManager::Instance->scenario.get() : nullptr;
        if (!scenario) eng::Log::Debug("the level table is built without the scene dialogs");
        dictionary = std::make_unique<LevelDictionary>(scenario);
    }
    ResetLevels();
    isloaded = true;
}

void LevelManager::ResetLevels() {
    StopRoutine(kAfterDialogRoutine);
    afterDialogLevel.reset();
    curLevel.reset();
    if (dictionary)
        for (auto& level : dictionary->levels) level->levelSetup->RestoreInitialSwitches();
}

void LevelManager::ProcessAction(LevelTargetActions action) {
    if (listener) listener(action);
    if (curLevel) curLevel->ProcessAction(action);
}

void LevelManager::SetupLevel(int num) {
    if (!dictionary) return;
    if (auto level = dictionary->GetLevel(num)) SetupLevel(level);
}

void LevelManager::SetupLevel(const std::shared_ptr<Level>& level) {
    curLevel = level;
    level->Reset();
    // A failing step must not take the report, the turn or the save that follow with it.
    try {
        level->Setup();
    } catch (const std::exception& e) {
        eng::Log::Error("level " + std::to_string(level->num + 1) + " set-up failed: " + e.what());
    }
    // The creatures already on the map take the new level's health bonus, as they would from a
    // load of this level: a maximum kept from the old one regenerated them differently.
    if (MapManager::Instance && MapManager::Instance->walkersManager)
        if (EnemiesWalkersManager* roster = MapManager::Instance->walkersManager->GetEnemyManager())
            roster->FollowLevelHealthBonus();
}

void LevelManager::SetupNextLevel() {
    if (!curLevel || !dictionary) return;
    auto next = dictionary->GetNextLevel(*curLevel);
    if (!next) return;
    SetupLevel(next);
    TurnFlow::Save();
    if (next->IsNeedToAutoOpenDialog()) HudLink::ShowCurrentDialog();
}

void LevelManager::Setup(const lGameState& data) {
    if (!data.level) throw std::runtime_error("the saved game has no level record");
    const lSavedLevel& saved = *data.level;
    auto level = dictionary ? dictionary->GetLevel(saved.numLevel) : nullptr;
    if (!level) throw std::runtime_error("the saved level " + std::to_string(saved.numLevel) + " does not exist");
    curLevel = level;
    level->Setup(saved);
}

std::shared_ptr<lSavedLevel> LevelManager::GetLevelForSave() { return curLevel ? curLevel->GetLevelForSave() : nullptr; }

void LevelManager::GenerateFinds() {
    if (curLevel) curLevel->GenerateFinds();
}

void LevelManager::CheckAfterLoad() {
    if (curLevel) curLevel->CheckAfterLoad();
}

void LevelManager::SwitchClock(bool on) {
    if (curLevel) curLevel->SwitchClock(on);
}

void LevelManager::SwitchBook(bool on) {
    if (curLevel) curLevel->SwitchBook(on);
}

void LevelManager::AfterDialogShowed() {
    if (!curLevel) return;
    curLevel->isDialogShowed = true;
    HudLink::UpdateView();
    if (curLevel->IsQuest()) {
        if (TQManager::Instance) TQManager::Instance->OpenBook();
    } else {
        ShowTask();
    }
    // A step still waiting belongs to another level's dialog, so it is dropped.
    StopRoutine(kAfterDialogRoutine);
    afterDialogLevel = curLevel;
    StartRoutine(kAfterDialogRoutine, CreateEnemiesAfterDialogCor());
}

bool LevelManager::IsAfterDialogStepWaiting() const {
    const auto level = afterDialogLevel.lock();
    return level && level == curLevel;
}

bool LevelManager::RunWaitingAfterDialogStep() {
    if (!IsAfterDialogStepWaiting()) return false;
    const auto level = afterDialogLevel.lock();
    // Cleared first: the step's own saves, and the one below, are no longer held back.
    afterDialogLevel.reset();
    try {
        level->SetupEnemiesAfterDialog();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("the after-dialog step failed: ") + e.what());
    }
    TurnFlow::Save();
    return true;
}

void LevelManager::ShowTask() {
    if (curLevel) curLevel->ShowDescription();
}

eng::Routine LevelManager::CreateEnemiesAfterDialogCor() {
    co_await eng::Wait(1);
    // Nothing when the step ran early, or when another level is current by now: the step belongs
    // to the level whose dialog closed, and a level finished meanwhile keeps it.
    if (!RunWaitingAfterDialogStep()) afterDialogLevel.reset();
}
