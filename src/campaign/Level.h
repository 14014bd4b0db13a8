#pragma once
// One entry of the campaign's table of 34 levels: its set-up, its target, its scene dialog,
// whether that dialog has been shown, and its part of the saved game. The models outside the
// campaign read the current level's switches and tables through `CurrentLevel::Get()`.
#include <memory>
#include <string>

#include "campaign/ILevelSetup.h"
#include "campaign/ILevelTarget.h"
#include "campaign/SceneDialog.h"
#include "frame/base/ICurrentLevel.h"
#include "save/lSavedLevel.h"

class Level : public ILevelRules {
public:
    Level(int num, std::unique_ptr<ILevelSetup> levelSetup, std::unique_ptr<ILevelTarget> target,
          std::shared_ptr<SceneDialog> dialog);
    virtual ~Level() = default;
    int Number() const override { return num; }

    // 0-based: the story's level n has num n - 1.
    const int num;
    std::unique_ptr<ILevelSetup> levelSetup;
    std::unique_ptr<ILevelTarget> target;
    // Shared with the scenario; none on the last entry.
    std::shared_ptr<SceneDialog> dialog;
    bool isDialogShowed = false;
    // Refilled in place at every save.
    std::shared_ptr<lSavedLevel> lSavedLevel_ = std::make_shared<lSavedLevel>();

    virtual void Setup() { levelSetup->Setup(); }
    virtual std::string GetDescription() const { return target->GetDescription(); }
    // Dialog not shown, target open; the set-up keeps its switches.
    virtual void Reset();

    // The target judges the event; a reached target finishes the level within this call.
    void ProcessAction(LevelTargetActions action);
    // The task message, when the set-up asks for it after the dialog.
    void ShowDescription();
    void SwitchClock(bool on) { levelSetup->isAvButtonClock = on; }
    void SwitchBook(bool on) { levelSetup->isAvButtonRecipes = on; }
    void Fix() { levelSetup->Fix(); }
    void CheckAfterLoad() { levelSetup->CheckAfterLoad(); }
    void GenerateFinds() { levelSetup->GenerateFinds(); }
    void SetupEnemiesAfterDialog() { levelSetup->SetupEnemiesAfterDialog(); }
    std::shared_ptr<lSavedLevel> GetLevelForSave();
    // Restores a loaded record: the target starts from its reset state, then takes the record's
    // values, and the four map-facing set-up steps run again.
    void Setup(const lSavedLevel& savedLevel);

    bool IsQuest() const { return levelSetup->isQuestMission; }
    bool IsNeedToAutoOpenDialog() const { return levelSetup->isNeedToAutoOpenDialog && !isDialogShowed; }
    bool IsAvButtonRecipes() const { return levelSetup->isAvButtonRecipes; }
    bool IsAvButtonClock() const { return levelSetup->isAvButtonClock; }
    bool IsAvCounter() const { return levelSetup->isAvCounter; }
    int GetSavedVorlins() const { return target->savedVorlins; }
    int GetSavedVorlinsNeeded() const { return target->savedVorlinsNeeded; }
    bool IsAvWeather() const override { return levelSetup->isAvWeather; }
    bool IsAllTimeGoodWeather() const override { return levelSetup->isAlltimeGoodWeather; }
    bool IsEnemyFromStorm() const override { return levelSetup->isStormEnemies; }
    FindKinds GetWeatherWish() const override { return levelSetup->GetWeatherWish(); }
    int GetEnemyAttackBonus() const override { return levelSetup->enemyAttackBonus; }
    int GetEnemyHealthBonus() const override { return levelSetup->enemyHealthBonus; }
    bool IsAvEvent(MapEventTypes e) const override { return levelSetup->IsAvEvent(e); }
    bool IsAvEvents() const override { return levelSetup->IsAvEvents(); }
    bool IsAvChangingSector() const override { return target->IsAllowedChangingSector(); }
    // Never nullptr: a surface the level lists nothing for has an empty table.
    const FindTable* GetResourcesProbs(SurfaceTypes surface) const override { return &levelSetup->GetResourcesProbs(surface); }

private:
    void FinishLevel();
};
