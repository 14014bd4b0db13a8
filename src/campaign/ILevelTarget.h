#pragma once
// The base of every level's target: the win condition judged on each reported event, the task
// text, and the counters the target keeps in the saved game.
#include <string>
#include <vector>

#include "campaign/kinds/LevelTargetActions.h"
#include "localisation/kinds/LocalStrings.h"

class ILevelTarget {
public:
    virtual ~ILevelTarget() = default;

    LocalStrings description = LocalStrings::LEVELTARGET_1;
    bool isReached = false;
    // Peasants brought to the village so far, and how many the level needs.
    int savedVorlins = 0;
    int savedVorlinsNeeded = 0;

    // The task text in the chosen language.
    virtual std::string GetDescription() const;
    virtual void CheckTarget(LevelTargetActions) {}
    virtual void Reset() {}
    virtual bool IsAllowedChangingSector() const { return true; }
    // The target's own counters, in its own fixed order.
    virtual std::vector<int> GetTargetValues() const { return {}; }
    // Reads them back in the same order; a missing or short array keeps the values as they are.
    virtual void SetupTargetValues(const std::vector<int>&) {}
};
