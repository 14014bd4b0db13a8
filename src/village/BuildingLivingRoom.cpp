/*
 * Ties a house to its Vorlin, which is looked up by kind in TrollsManager on each call and not
 * kept, so a Vorlin that does not exist yet is simply skipped.
 */
#include "village/BuildingLivingRoom.h"

#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "village/Building.h"

namespace {
constexpr int kLevelChangeCure = 5;
}

void BuildingLivingRoom::ProcessLevelChange() {
    ITroll* troll = GetTroll();
    if (!troll || !building) return;
    // The level goes first, so that the healing applies to the Vorlin at its new level.
    troll->SetLevel(building->level);
    troll->Cure(kLevelChangeCure);
}

bool BuildingLivingRoom::IsTrollAtHome() const {
    ITroll* troll = GetTroll();
    return troll && troll->walker && troll->walker->IsAtVillage();
}

ITroll* BuildingLivingRoom::GetTroll() const {
    return TrollsManager::Instance ? TrollsManager::Instance->GetTroll(trollKind) : nullptr;
}

void BuildingLivingRoom::Resurrect(bool isDowngrade) {
    if (ITroll* troll = GetTroll()) troll->Resurrect();
    // The downgrade applies the level again, even at 0, so ProcessLevelChange also runs and heals
    // the revived Vorlin by 5. The level is lost even when no Vorlin was found.
    if (isDowngrade && building) building->Downgrade();
}
