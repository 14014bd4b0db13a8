/*
 * Switches presets by pointing difLevel at one of the manager's own three objects, so readers that
 * ask through it see the change at once. The choice is saved as the preset's number plus the
 * turn-check flag, and a load goes back through SelectDif, which also refreshes the views.
 */
#include "frame/services/DifficultManager.h"

#include "frame/base/IDifficultyViews.h"
#include "frame/base/PrefabLoader.h"

void DifficultManager::Initialize() {
    BecomeInstance();
    isloaded = true;
    Select(DifKinds::Easy);
    options.isCheckVorlinsTurns = true;
}

void DifficultManager::Select(DifKinds kind) {
    switch (kind) {
        case DifKinds::Easy: difLevel = &lEasy; break;
        case DifKinds::Norm: difLevel = &lNorm; break;
        case DifKinds::Hard: difLevel = &lHard; break;
    }
    current = difLevel->difLevel;
    // The views show values that depend on the preset.
    DifficultyViews::Update();
}

void DifficultManager::SelectDif(int kind) {
    if (kind == static_cast<int>(DifKinds::Easy))
        Select(DifKinds::Easy);
    else if (kind == static_cast<int>(DifKinds::Hard))
        Select(DifKinds::Hard);
    else
        Select(DifKinds::Norm);
}

std::shared_ptr<lDiddiculty> DifficultManager::GetSaveStructure() {
    // One record is refilled on each call, so a pointer kept from an earlier save shows the newer
    // values.
    lDiddiculty_->Setup(options.isCheckVorlinsTurns, difLevel->difLevel);
    return lDiddiculty_;
}

void DifficultManager::Setup(const std::shared_ptr<lDiddiculty>& saved) {
    if (!saved) return;
    SelectDif(saved->difLevel);
    options.isCheckVorlinsTurns = saved->isCheckVorlinsTurns;
}

const IDifLevel& DifficultManager::Selected() {
    // A static, so the returned reference stays valid after the call.
    static const DifLevelEasy freshStart;
    const DifficultManager* manager = Required("DifficultManager");
    return manager ? *manager->difLevel : freshStart;
}
