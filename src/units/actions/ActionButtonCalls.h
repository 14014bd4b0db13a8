#pragma once
// The calls an action button makes, in its order: each time the Vorlin's actions are shown
// `Refresh` (kind, Vorlin, state); on a tap `Press`, which refreshes again and then acts on the
// state: `Do` when allowed, otherwise the click and the box that says what is missing. Every
// action runs through here, with or without a button.
class IAction;
class ITroll;

class ActionButtonCalls {
public:
    // False when the button has no sector or no Vorlin to show for.
    static bool Refresh(IAction& action, ITroll* troll);
    // A press whose Vorlin or sector is gone, or whose action no longer applies, does nothing
    // but log.
    static void Press(IAction& action, ITroll* troll);
};
