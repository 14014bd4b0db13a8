#pragma once
// The Tree's upgrade rules: three levels, each from one pearl on its pearl page, whose cells
// follow the Tree's level and are what the saved game keeps of it.
#include "village/BuildingTreeDescriptionPage.h"
#include "village/IBuildingUpgrade.h"

class BuildingUpgradeTree : public IBuildingUpgrade {
public:
    void Initialize(Building* owner) override;
    // Cells up to the Tree's level blocked, the rest free.
    void ResetAfterUpgrade() override;
    std::vector<int> GetUpgradeState() const override { return upgradeBlock.GetUpgradeState(); }
    void Setup(const lSavedBuilding& record) override { upgradeBlock.Setup(record); }
    // Each entry 1 (free) or 0 (filled).
    bool IsValidUpgradeState(const std::vector<int>& state) const override;

    BuildingTreeDescriptionPage upgradeBlock;
};
