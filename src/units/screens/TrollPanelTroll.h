#pragma once
// One Vorlin's card in the unit panel: portrait (also the drop target for food and potions),
// steps as feet, health, attack, defence and how full the bag is, status pictures, the attention
// badge, the bag button and, for a dead Vorlin, the way to its house.
#include <array>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "units/kinds/TrollTypes.h"
#include "village/IAttentionChecker.h"

class AttentionMarkerView;
class BuildingCitizenInventory;
class BuildingCitizenMessageView;
class BuildingParameterView;
class CellControllerTroll;
class DialogScreen;
class ITroll;
class TrollPanelExchange;
class TrollPanelTrolls;
class UiImageChanger;

class TrollPanelBagIndicator : public eng::Component {
public:
    eng::Label* text = nullptr;
    ITroll* troll = nullptr;
    // "n/size", the size shown as 6 below 7.
    void UpdateView();
    static std::string Text(int count, int size);
};

class TrollPanelTrollProperties : public eng::Component {
public:
    ITroll* troll = nullptr;
    BuildingParameterView* health = nullptr;
    BuildingParameterView* attack = nullptr;
    BuildingParameterView* defend = nullptr;
    TrollPanelBagIndicator* bagIndicator = nullptr;
    void UpdateView();
};

class TrollPanelTrollFace : public eng::Component {
public:
    eng::Image* faceImage = nullptr;
    UiImageChanger* imageChanger = nullptr;
    ITroll* troll = nullptr;
    std::string shown;
    void Initialize(ITroll* t);
    // The present portrait; a change cross-fades.
    void UpdateView();
};

class TrollPanelPower : public eng::Component {
public:
    std::vector<eng::Image*> foots;
    std::string spriteFull, spriteEmpty;
    ITroll* troll = nullptr;
    // Full while below the steps left, empty while below the steps per turn, else none.
    void UpdateView();
};

class TrollInfographicImage : public eng::Component {
public:
    eng::Image* picture = nullptr;
    // Opacity per second of its fades.
    float speed = 3;
    float alpha = 0;
    bool isShow = false;
    void Initialize();
    // Nothing when unchanged; on fades in, off fades out and then switches off.
    void Switch(bool on);
    void Update(float dt) override;
};

class TrollPanelInfographics : public eng::Component {
public:
    ITroll* troll = nullptr;
    TrollInfographicImage* torch = nullptr;
    TrollInfographicImage* web = nullptr;
    TrollInfographicImage* poison = nullptr;
    TrollInfographicImage* antiWeb = nullptr;
    TrollInfographicImage* ice = nullptr;
    void Initialize();
    void UpdateView();
};

class TrollPanelTroll : public eng::Component, public IAttentionChecker {
public:
    TrollPanelTrolls* panel = nullptr;
    // The card's kind; its Vorlin is looked up at `Initialize`.
    TrollTypes trollKind = TrollTypes::FINDER;
    ITroll* troll = nullptr;
    BuildingCitizenInventory* inventory = nullptr;
    TrollPanelExchange* exchange = nullptr;
    TrollPanelTrollProperties* properties = nullptr;
    TrollPanelTrollFace* face = nullptr;
    TrollPanelPower* power = nullptr;
    TrollPanelInfographics* infographics = nullptr;
    BuildingCitizenMessageView* message = nullptr;
    eng::GameObject* buttonBag = nullptr;
    eng::GameObject* buttonHouse = nullptr;
    // The frame that marks the selected card.
    eng::GameObject* selection = nullptr;
    // The Vorlin's house dialog; the screen manager's when unset.
    DialogScreen* houseDialog = nullptr;
    AttentionMarkerView* attentionMarkerView = nullptr;
    CellControllerTroll* cell = nullptr;
    bool isSelect = false;

    void Initialize(DialogScreen* owner);
    void UpdateView();
    void Select();
    void Unselect();
    void OpenInventory();
    void OpenExchangeInventory(ITroll& trollFrom, ITroll& trollTo);
    void CloseInventory();
    void CloseAnimation();
    void OpenHouse();
    // The flag is the Vorlin's own (it is saved with it).
    bool IsAttention() const override;
    void SwitchAttention(bool on);
    ITroll* GetTroll() const { return troll; }
    void ShowButtonBag();
    void HideButtonBag();
    // A tap on the card.
    void OnTap();

private:
    void SetPropertiesVisibility();
    bool IsShown() const;
};
