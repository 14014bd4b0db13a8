/*
 * Drives the header of a building dialog: name, picture, level badge and the buttons to the
 * upgrade page and back. BuildingInfo forwards to its picture and its upgrade block, either of
 * which may be absent. The block remembers which page is showing and whether upgrading is allowed.
 * A page switch rearranges the buttons at once unless they are frozen.
 */
#include "village/screens/BuildingInfo.h"

#include "village/Building.h"
#include "village/screens/BuildingScreenDialog.h"
#include "village/screens/BuildingView.h"

void BuildingInfoUpgradeBlock::UpdateView() {
    if (!isFreezeUpgrade) SetupUpgradeVisibility();
    if (level && building) level->Setup(building->level);
}

void BuildingInfoUpgradeBlock::ShowUpgradePage() {
    // Recorded even while frozen, so the first arrangement after the freeze uses the right page.
    isUpgradePage = true;
    if (!isFreezeUpgrade) SetupUpgradeVisibility();
}

void BuildingInfoUpgradeBlock::ShowMainPage() {
    isUpgradePage = false;
    if (!isFreezeUpgrade) SetupUpgradeVisibility();
}

void BuildingInfoUpgradeBlock::PlayUpgrade() {
    if (level && building) level->PlayUpgrade(building->level);
}

void BuildingInfoUpgradeBlock::SetupUpgradeVisibility() {
    if (!building || !building->upgrade) return;
    const IBuildingUpgrade& rules = *building->upgrade;
    auto show = [](auto* part, bool on) {
        if (part) part->gameObject()->SetActive(on);
    };
    if (isUpgradePage) {
        show(buttonUpgrade, false);
        show(buttonMainPage, rules.IsFunctional());
        show(tMaxLevelReached, false);
        return;
    }
    const bool top = rules.IsMaxLevel();
    // Picture and visibility follow different rules: below the maximum with the next level
    // unavailable, the button stays visible with its inactive picture.
    if (buttonUpgrade)
        if (eng::Image* picture = buttonUpgrade->image())
            picture->SetPicture(rules.IsAvNextLevel() ? buttonUpgradeActive : buttonUpgradeInactive);
    show(buttonMainPage, false);
    show(buttonUpgrade, !top && isAvUpgrade);
    show(tMaxLevelReached, top);
}

void BuildingInfo::Initialize(Building* b) {
    building = b;
    if (upgradeBlock) upgradeBlock->Initialize(b);
    if (mainImage) mainImage->Initialize(b);
}

void BuildingInfo::UpdateView() {
    if (title && building) title->SetText(building->GetName());
    if (mainImage) mainImage->UpdateView();
    if (upgradeBlock) upgradeBlock->UpdateView();
}

void BuildingInfo::ShowUpgrade() {
    if (upgradeBlock) upgradeBlock->ShowUpgradePage();
}

void BuildingInfo::CloseUpgrade() {
    if (upgradeBlock) upgradeBlock->ShowMainPage();
}

void BuildingInfo::BlockUpgrade() {
    // Only the flag changes here; the button follows at the next arrangement, so set it before
    // UpdateView.
    if (upgradeBlock) upgradeBlock->isAvUpgrade = false;
}

void BuildingInfo::UnblockUpgrade() {
    if (upgradeBlock) upgradeBlock->isAvUpgrade = true;
}

void BuildingInfo::PlayUpgradeLevel() {
    BuildingScreenDialog* owner = dialog;
    // The fade may outlast the dialog, so the callback holds a handle and tests it.
    eng::Handle<BuildingScreenDialog> alive(owner);
    if (mainImage)
        mainImage->PlayUpgrade([alive] {
            if (alive) alive->UpdateView();
        });
    if (upgradeBlock) upgradeBlock->PlayUpgrade();
}
