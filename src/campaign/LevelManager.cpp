#include "campaign/LevelManager.h"

#include <stdexcept>

void LevelManager::Initialize() {
    BecomeInstance();
    curLevel.reset();
    isloaded = true;
}

void LevelManager::ProcessAction(LevelTargetActions action) {
    if (listener) listener(action);
}

void LevelManager::SetupLevel(int num) {
    if (num < 0 || num >= kLevelCount) return;
    curLevel = std::make_shared<Level>();
    curLevel->num = num;
    curLevel->saved = lSavedLevel{};
    curLevel->saved.numLevel = num;
}

void LevelManager::Setup(const lGameState& data) {
    if (!data.level) throw std::runtime_error("the saved game has no level record");
    const lSavedLevel& l = *data.level;
    if (l.numLevel < 0 || l.numLevel >= kLevelCount)
        throw std::runtime_error("the saved level " + std::to_string(l.numLevel) + " does not exist");
    curLevel = std::make_shared<Level>();
    curLevel->num = l.numLevel;
    curLevel->isDialogShowed = l.isDialogShowed;
    curLevel->saved = l;
}

std::shared_ptr<lSavedLevel> LevelManager::GetLevelForSave() {
    if (!curLevel) return nullptr;
    *record_ = curLevel->saved;
    record_->numLevel = curLevel->num;
    record_->isDialogShowed = curLevel->isDialogShowed;
    return record_;
}

void LevelManager::GenerateFinds() {}
void LevelManager::CheckAfterLoad() {}
bool LevelManager::IsAvBookOfRecipes() const { return curLevel && curLevel->saved.isAvButtonRecipes; }
bool LevelManager::IsAvClock() const { return curLevel && curLevel->saved.isAvButtonClock; }
bool LevelManager::IsNeedToAutoOpenDialog() const {
    return curLevel && curLevel->saved.isNeedToAutoOpenDialog && !curLevel->isDialogShowed;
}
