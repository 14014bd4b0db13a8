#pragma once
// What a building asks of its figure on the village screen and of its decorations. The village
// screen attaches them; a building without them works the same.
#include <string>

#include "engine/object.h"

class IBuildingView : public eng::Component {
public:
    // Whenever the village is made afresh (start-up, new game, load), after the building's own
    // values.
    virtual void Initialize() {}
    // Redraw after the building's level, shown flag or attention changed.
    virtual void UpdateView() = 0;
    // Whether this figure has a Vorlin-at-home marker at all.
    virtual bool HasTrollAtHomeMarker() const { return false; }
    // Shows or hides that marker (the building keeps the switch).
    virtual void SwitchTrollAtHomeMarker(bool /*on*/) {}
    // The building's village picture at its current level; empty when there is none.
    virtual std::string GetSprite() const { return {}; }
    // The larger picture the dialogs show, at the current level or at any level.
    virtual std::string GetUpgradeSprite() const { return {}; }
    virtual std::string GetUpgradeSpriteByLevel(int /*level*/) const { return {}; }
};
