#pragma once
// The exchange over a card's bag view: the receiver is shown beside the bag, and a tap on a bag
// slot hands its find over (a step of the giver's), then the bag closes.
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"

class ITroll;
class TrollPanel;
class TrollPanelExchange;

class TrollPanelExchangeCell : public eng::Component {
public:
    int numCell = 0;
    TrollPanelExchange* exchange = nullptr;
    void OnRelease();
};

class TrollPanelExchange : public eng::Component {
public:
    // Shown with it: the receiver's strip and the tap targets over the bag's slots.
    std::vector<eng::GameObject*> tabs;
    ITroll* trollFrom = nullptr;
    ITroll* trollTo = nullptr;
    eng::Image* receiverFace = nullptr;
    TrollPanel* panel = nullptr;

    void Show(ITroll& from, ITroll& to);
    void Hide();
    bool IsOpen() const { return trollFrom != nullptr; }
    // An empty slot does nothing.
    void HandOver(int slot);
};
