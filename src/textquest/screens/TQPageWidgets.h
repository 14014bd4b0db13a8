#pragma once
// The small widgets of the quest page: a row of action buttons, one button, a row of pips and
// the bag line.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "textquest/kinds/TQKinds.h"
#include "textquest/TQPlayer.h"

// Who takes the choice made on a row of buttons.
class ITQActionReceiver {
public:
    virtual ~ITQActionReceiver() = default;
    virtual void OnActionChosen(TQActionKinds action) = 0;
};

class TQActionsView;

class TQActionView : public eng::Component {
public:
    TQActionKinds action = TQActionKinds::end;
    eng::Label* text = nullptr;
    eng::Image* image = nullptr;
    eng::Color colorNorm, colorDanger, colorSneak;
    std::string spriteNorm, spriteDanger, spriteSneak;
    TQActionsView* actionsView = nullptr;

    // Label, colour and picture from the action's row; false for a kind without a row.
    bool Draw(TQActionKinds kind);
    void OnClick();
};

class TQActionsView : public eng::Component {
public:
    ITQActionReceiver* sceneView = nullptr;
    // In display order; buttons beyond the list are switched off.
    std::vector<TQActionView*> actionsViews;

    void UpdateView(const std::vector<TQActionKinds>& list);
    void Choose(TQActionKinds action);
};

class TQPlayerParsView : public eng::Component {
public:
    std::vector<eng::Image*> values;
    std::string active, passive;

    // Pip i shows `active` while i is below `value`.
    void UpdateView(int value);
};

class TQPlayerBagView : public eng::Component {
public:
    eng::Label* text = nullptr;

    void UpdateView(const TQPlayerInv& inv);
};
