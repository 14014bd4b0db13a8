#pragma once
// The unit panel on the map screen: a card per Vorlin. The selected card is the current Vorlin:
// its buttons show on the map, it takes food and potions, and its bag opens under the cards (in
// exchange mode, to hand finds to a neighbour).
#include <vector>

#include "engine/object.h"
#include "units/kinds/TrollTypes.h"

class DialogScreen;
class ITroll;
class TrollPanel;
class TrollPanelTroll;

class TrollPanelTrolls : public eng::Component {
public:
    std::vector<TrollPanelTroll*> trolls;
    TrollPanelTroll* currentTroll = nullptr;
    TrollPanel* trollPanel = nullptr;

    void Initialize(TrollPanel* dialog, DialogScreen* owner);
    void UpdateView();
    void SelectTroll(ITroll& troll);
    void TrollIsSelected(TrollPanelTroll& selectedTroll);
    void SelectTrollPanel(TrollPanelTroll& panel);
    void UnSelectTroll(TrollPanelTroll& panel);
    void SelectCurrentTroll();
    void ProcessTurn();
    TrollPanelTroll* GetCurrentTroll() const { return currentTroll; }
    void OpenInventory();
    void OpenExchangeInventory(ITroll& trollFrom, ITroll& trollTo);
    void CloseInventory();
    void CloseAnimation();
    bool IsOpenedInventory() const;
    void SwitchAttention(TrollTypes trollType, bool on);
    bool IsAttention(TrollTypes trollType) const;
};

class TrollPanel : public eng::Component {
public:
    TrollPanelTrolls* trolls = nullptr;
    // The screen the panel sits on (its redraws follow the bag's changes).
    DialogScreen* owner = nullptr;
    bool isInventoryOpen = false;

    void Initialize();
    void UpdateView();
    void Show();
    void Hide();
    void Close();
    void SelectTroll(ITroll& troll);
    ITroll* GetCurTroll() const;
    // Only while the HUD takes taps; the bag itself only during the player's turn.
    void OpenInventory();
    void OpenExchangeInventory(ITroll& trollFrom, ITroll& trollTo);
    void CloseInventory();
    void CloseAnimation();
    void ProcessTurn();
    void SwitchAttention(TrollTypes trollType, bool on);
    bool IsAttention(TrollTypes trollType) const;
    // The HUD takes taps (no window in front of it).
    static bool IsHudActive();
};
