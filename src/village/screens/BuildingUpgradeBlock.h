#pragma once
// The upgrade page of a building dialog: three requirement cells that take exactly the step's
// finds, the cards of the current and the next level, and the short animation after the third
// find, at whose middle the cells ask for the next step. The model keeps the cells' state; the
// page shows it and hands it what the cells took.
#include <array>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "items/screens/BuildingLevelView.h"
#include "items/CellOwners.h"
#include "village/IBuildingUpgradeHooks.h"
#include "village/IBuildingUpgradePage.h"
#include "village/screens/UiImageChanger.h"

class Building;
class BuildingInfo;
class BuildingParameterView;
class BuildingScreenDialog;
class BuildingUpgradeBlock;
class CellControllerUpgrade;
class SmoothlyShowControl;

// What a level card says the level brings; the base shows nothing.
class IBuildingUpgradeLevelBonus : public eng::Component {
public:
    virtual void Setup(Building* /*building*/, int /*level*/) {}
    virtual void PlayUpgrade(Building* /*building*/, int /*level*/) {}
};

// A house's card: its Vorlin and the four stats of that level, a stat marked where it grew.
class LivingHouseUpgradeLevelBonus : public IBuildingUpgradeLevelBonus {
public:
    void Setup(Building* building, int level) override;
    void PlayUpgrade(Building* building, int level) override;

    eng::Image* trollImage = nullptr;
    UiImageChanger* imageChanger = nullptr;
    BuildingParameterView* attack = nullptr;
    BuildingParameterView* health = nullptr;
    BuildingParameterView* defence = nullptr;
    BuildingParameterView* power = nullptr;
};

// The wall's card: the blows that level holds.
class BuildingWallBonusView : public IBuildingUpgradeLevelBonus {
public:
    void Setup(Building* building, int level) override;

    eng::Label* textDefence = nullptr;
};

class BuildingUpgradeCurrentLevelView : public eng::Component {
public:
    void Setup(Building* building, int level);
    void SetupBuildingImage(Building* building, int level);
    void SetupGLevel(int level);
    void SetupBonus(Building* building, int level);
    void PlayUpgrade(Building* building, int level);

    BuildingLevelView* gLevel = nullptr;
    eng::Image* buildingImage = nullptr;
    IBuildingUpgradeLevelBonus* bonus = nullptr;
    UiImageChanger* imageChanger = nullptr;
};

// The page's three cells: what they took goes to the model.
class BuildingUpgradeCells : public ICellUpgradeOwner {
public:
    void FindHasBeenAdded() override;

    std::array<CellControllerUpgrade*, 3> cells{};
    BuildingUpgradeBlock* block = nullptr;
};

// The upgrade's sound and timer; the cells are refilled at its middle, or when stopped.
class BuildingUpgradeAnimation : public IBuildingUpgradeAnimation {
public:
    void Initialize(Building* b) {
        building = b;
        isNeedToFinishUpgrade = false;
    }
    void Play() override;
    void Stop();
    void CheckFinishUpgrade();

    float durationMax = 1.5f;
    BuildingScreenDialog* dialog = nullptr;
    Building* building = nullptr;
    bool isNeedToFinishUpgrade = false;
    bool isMove = false;

private:
    eng::Routine Playing();
};

class BuildingUpgradeBlock : public IBuildingUpgradePage {
public:
    // Empties and fills the cells for the current level; the page becomes the building's.
    void Initialize(Building* b);
    void Show();
    // Ends an upgrade whose cells were not refilled yet.
    void Close();
    void UpdateView() override;
    bool PlayUpgrade() override;
    // The wall's opening: full cells complete their step; fades opaque; cells redrawn.
    void OnBuildingOpening();
    void CheckUnandedUpdate();
    void FindHasBeenAdded();
    void FinishUpgradeAnimation();
    void SetupUpgradeCells();
    bool IsNextStepGated() const;

    void Show1Pages();
    void Show2Pages();
    void Show1PagesSlowly();
    void Update1PageTextBlock();

    BuildingUpgradeCells* inventory = nullptr;
    BuildingScreenDialog* dialog = nullptr;
    BuildingUpgradeCurrentLevelView* curLevelView = nullptr;
    BuildingUpgradeCurrentLevelView* nextLevelView = nullptr;
    BuildingUpgradeCurrentLevelView* curLevelView1Pages = nullptr;
    eng::GameObject* pages1 = nullptr;
    eng::GameObject* pages2 = nullptr;
    BuildingUpgradeAnimation* upgradeAnimation = nullptr;
    BuildingInfo* info = nullptr;
    SmoothlyShowControl* smoothlyShowControlPage1 = nullptr;
    SmoothlyShowControl* smoothlyShowControlPage2 = nullptr;
    eng::Label* upgradeText = nullptr;
    bool isShowMaxPage = false;
    Building* building = nullptr;

private:
    // The model's cells drawn on the page's cells.
    void DrawCells();
};
