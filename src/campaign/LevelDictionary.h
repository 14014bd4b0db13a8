#pragma once
// The campaign's fixed table of 34 levels, built once per run: entry i is level i + 1 with its
// own set-up and target and the scenario's dialog i (none for the last entry).
#include <memory>
#include <vector>

#include "campaign/Level.h"

class SceneDialogScenario;

class LevelDictionary {
public:
    // Without a scenario every level is built without a dialog.
    explicit LevelDictionary(const SceneDialogScenario* scenario);
    std::vector<std::shared_ptr<Level>> levels;

    // nullptr outside the table.
    std::shared_ptr<Level> GetLevel(int level) const;
    std::shared_ptr<Level> GetNextLevel(const Level& level) const { return GetLevel(level.num + 1); }
};
