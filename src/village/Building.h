#pragma once
// One of the village's nine buildings: its level, whether it is shown and asks for attention,
// its rooms, its upgrade rules with the requirement cells of the step in progress, and its save
// record. Every level change goes through SetLevel, which lets each room react. Its figure, its
// decorations and its upgrade page are optional views.
#include <memory>
#include <string>

#include "engine/handle.h"
#include "save/lSavedBuilding.h"
#include "village/BuildingFarmRoom.h"
#include "village/BuildingLivingRoom.h"
#include "village/BuildingMarketLogic.h"
#include "village/BuildingPrincessRoom.h"
#include "village/kinds/BuildingTypes.h"
#include "village/BuildingUpgradeInventory.h"
#include "village/BuildingWorkshopRoom.h"
#include "village/IBuildingUpgrade.h"
#include "village/IBuildingUpgradePage.h"
#include "village/IAttentionChecker.h"
#include "village/IBuildingView.h"

class Village;

class Building : public eng::Tracked, public IAttentionChecker {
public:
    Building(Village& owner, BuildingTypes type) : village(&owner), buildingType(type) {}

    // At every new village: fresh values (set-up or load follow), the rules, the rooms in their
    // order and the requirement cells of the current level.
    void Initialize();
    std::string GetName() const;
    std::string Description() const;
    int GetLevel() const { return level; }
    // Stores the level, lets every room react, redraws, then the rules re-mark their cells.
    void SetLevel(int value);
    // One level up and the level told; nothing at the highest level.
    void Upgrade();
    // One level down (never below 0), the level applied again even at 0, and the step's cells
    // refilled: finds already placed are lost.
    void Downgrade();
    void SetupUpgradeCells();
    void UpdateView();
    // The flag, or news in the farm.
    bool IsAttention() const override;
    void SwitchAttention(bool on);
    void SwitchOn(bool on);
    void SwitchTrollAtHomeMarker(bool on);
    // Every room's reset, in room order.
    void Reset();
    bool IsTrollAtHome() const;
    const lSavedBuilding& GetSaveStructure();
    void Setup(const lSavedBuilding& saved);

    Village* village;
    BuildingTypes buildingType;
    int level = 0;
    // Shown in the village and in play; a Vorlin whose house is off takes no part.
    bool isOn = false;
    bool isAttention = false;
    // The description has been shown once.
    bool isLearnOpened = false;
    // The Vorlin-at-home marker's switch, kept here so it saves without a view.
    bool isTrollAtHomeMarker = false;
    // Text-key names of the name and the description.
    std::string nameLS;
    std::string descriptionLS;

    std::unique_ptr<BuildingLivingRoom> livingRoom;
    std::unique_ptr<BuildingMarketLogic> marketRoom;
    std::unique_ptr<BuildingWorkshopRoom> workshopRoom;
    std::unique_ptr<BuildingFarmRoom> farmRoom;
    std::unique_ptr<BuildingPrincessRoom> princessRoom;
    std::unique_ptr<IBuildingUpgrade> upgrade;
    BuildingUpgradeInventory upgradeInventory;

    eng::Handle<IBuildingView> buildingView;
    eng::Handle<IBuildingView> animationController;
    // Empty for the Tree, whose dialog has the pearl page.
    eng::Handle<IBuildingUpgradePage> upgradeView;

    lSavedBuilding record;

private:
    template <class Fn>
    void ForEachRoom(Fn fn);
};
