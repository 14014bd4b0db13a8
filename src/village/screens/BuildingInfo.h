#pragma once
// A building dialog's header: the building's picture, its level badge and the two buttons that
// switch between the building's own page and its upgrade page.
#include "engine/object.h"
#include "engine/ui.h"
#include "items/screens/BuildingLevelView.h"
#include "village/IBuildingUpgradeHooks.h"

class Building;
class BuildingImage;
class BuildingScreenDialog;

class BuildingInfoUpgradeBlock : public eng::Component {
public:
    void Initialize(Building* b) { building = b; }
    // Unless frozen, the buttons are arranged again; the badge follows the level.
    void UpdateView();
    void ShowUpgradePage();
    void ShowMainPage();
    void PlayUpgrade();
    // On the upgrade page only the way back (where the building has a page of its own); on the
    // main page the upgrade button below the maximum while upgrading is allowed, else the
    // maximum label at the top.
    void SetupUpgradeVisibility();

    Building* building = nullptr;
    BuildingLevelView* level = nullptr;
    eng::Button* buttonUpgrade = nullptr;
    std::string buttonUpgradeActive, buttonUpgradeInactive;
    eng::Button* buttonMainPage = nullptr;
    eng::Label* tMaxLevelReached = nullptr;
    bool isAvUpgrade = true;
    bool isFreezeUpgrade = false;
    bool isUpgradePage = false;
};

class BuildingInfo : public IBuildingInfoHeader {
public:
    void Initialize(Building* b);
    void UpdateView();
    void ShowUpgrade();
    void CloseUpgrade();
    void BlockUpgrade();
    void UnblockUpgrade();
    // The picture cross-fades to the new level and then the dialog redraws; the badge flips.
    void PlayUpgradeLevel() override;
    void PlayDowngradeLevel() { PlayUpgradeLevel(); }

    BuildingImage* mainImage = nullptr;
    BuildingInfoUpgradeBlock* upgradeBlock = nullptr;
    BuildingScreenDialog* dialog = nullptr;
    eng::Label* title = nullptr;
    Building* building = nullptr;
};
