#pragma once
// The campaign's 33 scene dialogs, built once at start-up: dialog i is told when level i + 1
// begins. The builders' numbers follow the text keys, so the last one, the 33rd level's, is
// `GetDialog34`.
#include <memory>
#include <vector>

#include "campaign/SceneDialog.h"

class SceneDialogScenario {
public:
    static constexpr int kDialogsCount = 33;

    SceneDialogScenario();
    std::vector<std::shared_ptr<SceneDialog>> scenario;
    // nullptr outside 0 to 32.
    std::shared_ptr<SceneDialog> GetDialog(int num) const;
};
