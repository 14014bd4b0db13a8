#pragma once
// The house of one of the four Vorlins: the citizen page (portrait cell, stats, mood bubble,
// perks, and the bag, the out panel or the dead panel) and the house's upgrade page.
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "units/kinds/ActionTypes.h"
#include "village/screens/BuildingScreenDialog.h"

class BuildingCitizenBlock;
class BuildingCitizenInventory;
class BuildingCitizenMessageView;
class BuildingInfo;
class BuildingParameterView;
class BuildingUpgradeBlock;
class CellControllerTroll;
class ITroll;
class SmoothlyShowControl;
class UiImageChanger;

class BuildingCitizenProperties : public eng::Component {
public:
    void Initialize(ITroll* t);
    void UpdateView();
    void SetupHealth();
    // The Finder with a quartz bomb shows the bomb's blast as its attack.
    void SetupAttack();
    void SetupDefend();
    void SetupTrollSprite();
    void SetupPower();
    // Food only while the Vorlin is alive and in the village.
    void SetupTrollCellAvailability();
    void CloseAnimation();
    void PlayChangeTrollFace();

    BuildingParameterView* attack = nullptr;
    BuildingParameterView* defend = nullptr;
    BuildingParameterView* power = nullptr;
    BuildingParameterView* health = nullptr;
    eng::Image* trollSprite = nullptr;
    CellControllerTroll* trollCell = nullptr;
    BuildingCitizenMessageView* message = nullptr;
    UiImageChanger* trollImageChanger = nullptr;
    ITroll* troll = nullptr;
};

class BuildingCitizenPerk : public eng::Component {
public:
    void SetupAction(ActionTypes a, bool av);
    void SetupImage(ActionTypes a, bool av);
    std::string GetSprite(ActionTypes a, bool av) const;
    std::string GetLevelImage(ActionTypes a) const;
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void ShowDescription();

    eng::Image* actionImage = nullptr;
    eng::Image* levelRequImage = nullptr;
    std::vector<std::string> spritesLevel;
    ActionTypes action{};
    bool isAv = false;
};

class BuildingCitizenPerks : public eng::Component {
public:
    void Initialize(Building* b);
    void UpdateView();
    bool isAv(ActionTypes a) const;

    std::vector<BuildingCitizenPerk*> perks;
    Building* building = nullptr;
    ITroll* troll = nullptr;
    std::vector<ActionTypes> actions;
};

class BuildingLiveHouseTrollIsOut : public eng::Component {
public:
    void Initialize(Building* b, ITroll* t);
    void ShowIsDead();
    void ShowIsOut();
    void UpdateDeadText();
    // The map opens centred on the Vorlin, which becomes the selected unit.
    void FindOnMap();
    // On the preset that has no weekly revival: back at once, at the cost of a house level.
    void Resurrect();
    void FinishResurrection();
    void Show();
    void Close() { gameObject()->SetActive(false); }

    eng::Button* buttonFindTroll = nullptr;
    eng::Button* buttonResTroll = nullptr;
    eng::Label* textTrollIsOut = nullptr;
    eng::Label* textTrollIsDead = nullptr;
    eng::Image* bg = nullptr;
    std::string bgIsDead, bgIsOut;
    BuildingInfo* info = nullptr;
    BuildingCitizenBlock* citizen = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    BuildingScreenDialog* dialog = nullptr;
    Building* building = nullptr;
    ITroll* troll = nullptr;
};

class BuildingCitizenBlock : public eng::Component {
public:
    void Initialize(Building* b);
    void Show() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
    void OpenInventory();
    void ClearInventory();
    void CloseAnimation();
    // Dead: the dead panel; in the village: the bag; else the out panel. Then the perks.
    void UpdateView();
    void ShowBag();
    void ShowTrollIsOut();
    void ShowRessurrection();
    void PlayResurrect();

    BuildingCitizenInventory* inventory = nullptr;
    BuildingCitizenProperties* properties = nullptr;
    BuildingLiveHouseTrollIsOut* trollIsOut = nullptr;
    BuildingCitizenPerks* perks = nullptr;
    Building* building = nullptr;
    ITroll* troll = nullptr;
};

class BuildingLiveHouseDialog : public BuildingScreenDialog {
public:
    void Initialize() override;
    void Open(DialogScreen* from) override;
    void Close() override;
    void UpdateView() override;
    void UpdateViewAfterUpgrade() override;
    void OpenMainPage() override { ShowCitizen(); }
    void ShowInnerPages() { ShowCitizen(); }
    void ShowCitizen();
    // Gated: the message box says so and the page stays.
    void ShowUpgrade();
    void SetupAvUpgrade();
    void CloseToVillage() override;

    BuildingInfo* info = nullptr;
    BuildingCitizenBlock* citizen = nullptr;
    Building* building = nullptr;
    BuildingUpgradeBlock* upgradeBlock = nullptr;
};
