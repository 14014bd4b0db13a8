#pragma once
// What the models ask of the level being played without knowing the campaign: its switches and
// tables, the report of what happened in play, and the after-dialog step. The level manager
// registers itself at start-up; with none registered there is no level, a report goes nowhere
// and every question gets a fresh start's answer.
#include "campaign/kinds/LevelTargetActions.h"
#include "engine/handle.h"
#include "items/kinds/FindKinds.h"
#include "map/kinds/FindTables.h"
#include "map/kinds/MapEventTypes.h"
#include "map/kinds/SurfaceTypes.h"

// The switches and tables of one level.
class ILevelRules {
public:
    virtual ~ILevelRules() = default;
    // 0-based: the story's level n has number n - 1.
    virtual int Number() const = 0;
    virtual bool IsAvWeather() const = 0;
    virtual bool IsAllTimeGoodWeather() const = 0;
    virtual bool IsEnemyFromStorm() const = 0;
    virtual FindKinds GetWeatherWish() const = 0;
    virtual int GetEnemyAttackBonus() const = 0;
    virtual int GetEnemyHealthBonus() const = 0;
    virtual bool IsAvEvent(MapEventTypes e) const = 0;
    virtual bool IsAvEvents() const = 0;
    virtual bool IsAvChangingSector() const = 0;
    // Never nullptr: a surface the level lists nothing for has an empty table.
    virtual const FindTable* GetResourcesProbs(SurfaceTypes surface) const = 0;
};

// The campaign as the models see it.
class ICurrentLevel {
public:
    virtual ~ICurrentLevel() = default;
    // nullptr before the first level is set up.
    virtual const ILevelRules* Rules() const = 0;
    virtual void ProcessAction(LevelTargetActions action) = 0;
    virtual bool IsAvBookOfRecipes() const = 0;
    virtual void AfterDialogShowed() = 0;
    virtual bool IsAfterDialogStepWaiting() const = 0;
};

namespace CurrentLevel {
void Register(eng::Handle<ICurrentLevel> campaign);
// The rules of the level being played; nullptr when there is none.
const ILevelRules* Get();
void Report(LevelTargetActions action);
bool IsAvBookOfRecipes();
void AfterDialogShowed();
bool IsAfterDialogStepWaiting();
}  // namespace CurrentLevel
