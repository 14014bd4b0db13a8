#pragma once
// A Vorlin's bag as its house (and its card on the map) shows it: one cell per bag slot on two
// pages, bound to the bag by slot. The view only places the bag's find objects while it is open;
// the bag owns them throughout. Also the page switch and the mood bubble.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "items/CellOwners.h"

class CellControllerTrollInventory;
class DialogScreen;
class SmoothlyShowControl;

class BuildingCitizenBagTabSwitcher : public eng::Component {
public:
    void Initialize() { SwitchFirst(); }
    void SwitchFirst();
    void ShowCurTab();
    void Right();
    void Left();
    void UpdateView() { ShowCurTab(); }

    eng::GameObject* tab1 = nullptr;
    eng::GameObject* tab2 = nullptr;
    eng::Label* label = nullptr;
    int curTab = 0;
};

class BuildingCitizenInventory : public ICellBagOwner {
public:
    void Initialize(ITroll* t);
    void SetupTroll(ITroll* t) { troll = t; }
    void OpenInventory();
    // Every slot below the bag's size gets its find; both pages at once.
    void ShowFindsForCurrentTab();
    // The cells let go of the finds, which go back to the Vorlin's own keeping.
    void ClearInventory();
    void Show();
    void ShowSlowly();
    void Close();

    ITroll* GetTroll() const override { return troll; }
    void AddFind(int index, Find* find) override;
    void RemoveFind(int index) override;
    void EatFind(Find& find) override;

    ITroll* troll = nullptr;
    std::vector<CellControllerTrollInventory*> cells;
    DialogScreen* dialog = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    BuildingCitizenBagTabSwitcher* tabs = nullptr;
};

// The speech bubble of the Vorlin's latest mood, taken one a frame while the view is active.
class BuildingCitizenMessageView : public eng::Component {
public:
    void Initialize(ITroll* t);
    void StartNewMessage();
    void ProcessShow(float dt);
    void Close();
    void Update(float dt) override;

    eng::Image* bgImage = nullptr;
    eng::Image* messageImage = nullptr;
    float showTimeBase = 2;
    ITroll* troll = nullptr;
    float showTime = 0;
    bool isShow = false;
};
